#pragma once
// While it lives, every write of this process into a regular file fails with EFBIG, as on a full disk; for tests of
// what a failed write leaves behind. Writes to pipes and terminals go on.
#include <signal.h>
#include <sys/resource.h>

#include <stdexcept>

namespace engine {

class FullDisk {
public:
    FullDisk() {
        if (::getrlimit(RLIMIT_FSIZE, &previousLimit_) != 0) throw std::runtime_error("FullDisk: no file size limit");
        // Past the limit the kernel raises SIGXFSZ, which would end the process instead of failing the write.
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        ::sigemptyset(&ignore.sa_mask);
        ::sigaction(SIGXFSZ, &ignore, &previousSignal_);
        rlimit none = previousLimit_;
        none.rlim_cur = 0;
        if (::setrlimit(RLIMIT_FSIZE, &none) != 0) {
            ::sigaction(SIGXFSZ, &previousSignal_, nullptr);
            throw std::runtime_error("FullDisk: cannot limit the file size");
        }
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &previousLimit_);
        ::sigaction(SIGXFSZ, &previousSignal_, nullptr);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit previousLimit_{};
    struct sigaction previousSignal_ {};
};

}  // namespace engine
