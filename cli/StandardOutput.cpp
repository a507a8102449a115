#include "cli/StandardOutput.h"

#include "cli/Command.h"
#include "cli/Translated.h"

#include <cerrno>
#include <csignal>

namespace korvel::cli {

bool StandardOutput::failed(bool ok) {
    if (!ok && !error_) error_ = std::error_code(errno ? errno : EIO, std::generic_category());
    return !ok;
}

StandardOutput::int_type StandardOutput::overflow(int_type c) {
    if (error_) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    if (lost_) {
        error_ = lost_;
        return traits_type::eof();
    }
    errno = 0;
    if (failed(std::fputc(traits_type::to_char_type(c), file_) != EOF)) return traits_type::eof();
    return c;
}

std::streamsize StandardOutput::xsputn(const char* data, std::streamsize size) {
    if (error_ || size <= 0) return 0;
    if (lost_) {
        error_ = lost_;
        return 0;
    }
    errno = 0;
    const std::size_t written = std::fwrite(data, 1, std::size_t(size), file_);
    failed(written == std::size_t(size));
    return std::streamsize(written);
}

int StandardOutput::sync() {
    if (error_) return -1;
    errno = 0;
    return failed(std::fflush(file_) == 0) ? -1 : 0;
}

std::error_code StandardOutput::close() {
    if (!file_) return error_;
    errno = 0;
    // The data may have gone to the system only at the flush, and a file system may report the
    // write as failed only at the close.
    const bool flushed = std::fflush(file_) == 0;
    failed(flushed);
    errno = 0;
    failed(std::fclose(file_) == 0);
    file_ = nullptr;
    return error_;
}

int finishOutput(int status, StandardOutput& output, std::ostream& err) {
    const std::error_code error = output.close();
    if (!error) return status;
#ifdef SIGPIPE
    if (error == std::errc::broken_pipe) {
        // SIGPIPE was ignored (the program that started this one may have left it so).
        std::signal(SIGPIPE, SIG_DFL);
        std::raise(SIGPIPE);
    }
#endif
    err << translated(QT_TRANSLATE_NOOP("korvel-cli", "korvel-cli: cannot write the output: %1\n"))
               .arg(QString::fromStdString(error.message()))
               .toStdString();
    return kExitFailed;
}

}  // namespace korvel::cli
