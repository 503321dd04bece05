// The locals of a function that has returned stay unused for a while, on a
// stack of their own: a use of them after the return (a handler left bound to
// one, say) is reported at once, where the plain stack would let the write
// land in whatever frame lies there next. A program that sets options of its
// own sets this one too.
extern "C" __attribute__((weak)) const char* __asan_default_options()
{
    return "detect_stack_use_after_return=1";
}
