#pragma once

// Runs once the benchmarks are done, while wx still runs: a fixture that owns
// windows is released here.
void BenchBeforeWxCleanup(void (*pfnRelease)());
