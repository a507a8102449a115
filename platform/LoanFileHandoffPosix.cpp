// The loan file handoff on a system with POSIX local sockets. Qt Network would do the same, but
// loading it would cost every start of the program a millisecond before main.
#include "platform/LoanFileHandoff.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QtEndian>

#include <cerrno>
#include <cstring>
#include <map>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#ifndef MSG_NOSIGNAL
#define MSG_NOSIGNAL 0  // SO_NOSIGPIPE is set on the socket instead
#endif

namespace korvel {

namespace {

constexpr int kConnectPatienceMs = 1000;  // a program that holds the lock but is not listening yet
constexpr int kAnswerPatienceMs = 5000;   // its start-up, or a modal dialog it is showing
constexpr int kConnectionLifeMs = 5000;   // a peer that sends nothing is dropped

// A socket that is closed on exec, never raises SIGPIPE, and, when asked, never blocks.
int newSocket(bool nonBlocking) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    if (nonBlocking) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
#if defined(SO_NOSIGPIPE)
    const int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_NOSIGPIPE, &on, sizeof on);
#endif
    return fd;
}

bool addressOf(const QString& name, sockaddr_un& address) {
    const QByteArray path = QFile::encodeName(name);
    address = {};
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || std::size_t(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return true;
}

// A peer of another user is refused even where the folder's permissions would let it in.
bool sameUser(int fd) {
#if defined(SO_PEERCRED)
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && peer.uid == ::getuid();
#else
    uid_t uid = 0;
    gid_t gid = 0;
    return ::getpeereid(fd, &uid, &gid) == 0 && uid == ::getuid();
#endif
}

// The length a message announces; -1 while its header is incomplete, -2 when it is not one.
int announcedLength(const QByteArray& bytes) {
    const std::size_t magic = sizeof handoff::kMagic;
    if (std::memcmp(bytes.constData(), handoff::kMagic,
                    std::min(magic, std::size_t(bytes.size()))) != 0)
        return -2;
    if (bytes.size() < handoff::kHeaderSize) return -1;
    const quint32 length = qFromBigEndian<quint32>(bytes.constData() + magic);
    return length >= 1 && length <= quint32(handoff::kMaxPathBytes) ? int(length) : -2;
}

// The path of a whole message, or empty when it names no file this program could open.
QString pathOf(const QByteArray& bytes) {
    const QByteArray path = bytes.mid(handoff::kHeaderSize);
    if (path.contains('\0')) return {};
    QString decoded = QFile::decodeName(path);
    if (QFile::encodeName(decoded) != path || !QDir::isAbsolutePath(decoded)) return {};
    return decoded;
}

// Waits for `events` on `fd` for what is left of `patienceMs` since `clock` started; false when
// the time ran out or the wait failed.
bool await(int fd, short events, const QElapsedTimer& clock, int patienceMs) {
    for (;;) {
        const qint64 left = patienceMs - clock.elapsed();
        if (left <= 0) return false;
        pollfd p{fd, events, 0};
        const int n = ::poll(&p, 1, int(left));
        if (n > 0) return true;
        if (n < 0 && errno != EINTR) return false;
    }
}

}  // namespace

QString handoffSocketName(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray key = QFile::encodeName(canonical.isEmpty() ? folder : canonical);
    // Qt makes sure the runtime folder is the user's own, with no access for anyone else.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) return {};
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    return runtime + QStringLiteral("/korvel-") + QString::fromLatin1(hash.left(32));
}

// The listening socket and the connections it has accepted, each read until one message is whole.
struct HandoffListener::Socket {
    struct Peer {
        std::unique_ptr<QSocketNotifier> readable;
        std::unique_ptr<QTimer> life;
        QByteArray bytes;
    };

    int fd = -1;
    QByteArray path;
    std::unique_ptr<QSocketNotifier> incoming;
    std::map<int, Peer> peers;
    std::function<void(const QString&)> received;

    ~Socket() {
        for (auto& [peer, state] : peers)
            ::close(peer);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(path.constData());
        }
    }

    void accept() {
        for (;;) {
            const int peer = ::accept(fd, nullptr, nullptr);
            if (peer < 0) return;
            ::fcntl(peer, F_SETFD, FD_CLOEXEC);
            ::fcntl(peer, F_SETFL, ::fcntl(peer, F_GETFL) | O_NONBLOCK);
            if (!sameUser(peer) || peers.size() >= 16) {
                ::close(peer);
                continue;
            }
            Peer& state = peers[peer];
            state.readable = std::make_unique<QSocketNotifier>(peer, QSocketNotifier::Read);
            QObject::connect(state.readable.get(), &QSocketNotifier::activated,
                             [this, peer] { read(peer); });
            state.life = std::make_unique<QTimer>();
            state.life->setSingleShot(true);
            QObject::connect(state.life.get(), &QTimer::timeout, [this, peer] { drop(peer); });
            state.life->start(kConnectionLifeMs);
        }
    }

    void read(int peer) {
        Peer& state = peers.at(peer);
        // Never more than one message's worth is read; a byte more is already too many.
        char buffer[handoff::kHeaderSize + handoff::kMaxPathBytes + 1];
        const qsizetype room = qsizetype(sizeof buffer) - state.bytes.size();
        const ssize_t n = ::recv(peer, buffer, std::size_t(room), 0);
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (n <= 0) return drop(peer);
        state.bytes.append(buffer, n);
        const int length = announcedLength(state.bytes);
        if (length == -2) return drop(peer);
        if (length == -1 || state.bytes.size() < handoff::kHeaderSize + length) return;
        const QString path =
            state.bytes.size() == handoff::kHeaderSize + length ? pathOf(state.bytes) : QString();
        if (path.isEmpty()) return drop(peer);
        (void)::send(peer, &handoff::kTaken, 1, MSG_NOSIGNAL);
        drop(peer);
        if (received) received(path);
    }

    void drop(int peer) {
        const auto it = peers.find(peer);
        if (it == peers.end()) return;
        // Destroyed from the event loop: this may run inside the notifier's own signal.
        it->second.readable->setEnabled(false);
        it->second.readable.release()->deleteLater();
        it->second.life.release()->deleteLater();
        peers.erase(it);
        ::close(peer);
    }
};

HandoffListener::HandoffListener(const QString& folder,
                                 std::function<void(const QString&)> received)
    : socket_(std::make_unique<Socket>()) {
    socket_->received = std::move(received);
    sockaddr_un address;
    if (!addressOf(handoffSocketName(folder), address)) return;
    const int fd = newSocket(true);
    if (fd < 0) return;
    auto bound = [&] {
        return ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    };
    bool ok = bound();
    if (!ok && errno == EADDRINUSE) {
        // Left by a program that crashed: this program holds the folder, so nobody listens there.
        ::unlink(address.sun_path);
        ok = bound();
    }
    if (!ok || ::chmod(address.sun_path, S_IRUSR | S_IWUSR) != 0 || ::listen(fd, 8) != 0) {
        if (ok) ::unlink(address.sun_path);
        ::close(fd);
        return;
    }
    socket_->fd = fd;
    socket_->path = address.sun_path;
    socket_->incoming = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    Socket* socket = socket_.get();
    QObject::connect(socket_->incoming.get(), &QSocketNotifier::activated,
                     [socket] { socket->accept(); });
}

HandoffListener::~HandoffListener() = default;

bool HandoffListener::listening() const {
    return socket_->fd >= 0;
}

bool handOffLoanFile(const QString& folder, const QString& path) {
    sockaddr_un address;
    const QByteArray bytes = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    if (!addressOf(handoffSocketName(folder), address) || bytes.isEmpty() ||
        bytes.size() > handoff::kMaxPathBytes) {
        return false;
    }
    QByteArray message(handoff::kMagic, sizeof handoff::kMagic);
    char length[4];
    qToBigEndian<quint32>(quint32(bytes.size()), length);
    message.append(length, 4).append(bytes);

    QElapsedTimer clock;
    clock.start();
    int fd = -1;
    for (;;) {
        fd = newSocket(false);
        if (fd < 0) return false;
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) break;
        ::close(fd);
        fd = -1;
        if ((errno != ENOENT && errno != ECONNREFUSED) || clock.elapsed() >= kConnectPatienceMs)
            return false;
        ::usleep(50 * 1000);
    }
    clock.restart();
    bool taken = false;
    qsizetype sent = 0;
    while (sent < message.size() && await(fd, POLLOUT, clock, kAnswerPatienceMs)) {
        const ssize_t n = ::send(fd, message.constData() + sent, std::size_t(message.size() - sent),
                                 MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno != EAGAIN && errno != EINTR) break;
        if (n > 0) sent += n;
    }
    if (sent == message.size() && await(fd, POLLIN, clock, kAnswerPatienceMs)) {
        char answer = 0;
        taken = ::recv(fd, &answer, 1, 0) == 1 && answer == handoff::kTaken;
    }
    ::close(fd);
    return taken;
}

}  // namespace korvel
