// Commits one fault the sanitizers must report, chosen by the argument; exits 0 only when the
// fault went unreported, so its test (expected to fail) shows that a report fails the run.

#include <climits>
#include <cstdio>
#include <cstring>

namespace {

volatile int sink;
int* volatile holder;

int leak() {
    holder = new int[16];
    holder = nullptr;
    return 0;
}

int overflow() {
    int* block = new int[4];
    volatile int i = 4;
    sink = block[i];
    delete[] block;
    return 0;
}

int undefinedBehaviour() {
    volatile int big = INT_MAX;
    sink = big + 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    if (std::strcmp(argv[1], "leak") == 0) return leak();
    if (std::strcmp(argv[1], "overflow") == 0) return overflow();
    if (std::strcmp(argv[1], "undefined") == 0) return undefinedBehaviour();
    std::puts("usage: sanitizer_canary leak|overflow|undefined");
    return 2;
}
