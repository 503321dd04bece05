// The fuzz target a replay program runs and the folder of its corpus.
extern const char g_szFuzzTarget[] = LW_FUZZ_TARGET_NAME;
extern const char g_szFuzzCorpus[] = LW_FUZZ_CORPUS;
