#include "platform/LoanFileHandoff.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QtEndian>

#include <cstring>

#if defined(Q_OS_LINUX)
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace korvel {

namespace {

constexpr int kConnectPatienceMs = 1000;  // a program that holds the lock but is not listening yet
constexpr int kAnswerPatienceMs = 5000;   // its start-up, or a modal dialog it is showing
constexpr int kConnectionLifeMs = 5000;   // a peer that sends nothing is dropped

// A peer of another user is refused even where the folder's permissions would let it in.
bool sameUser(const QLocalSocket& socket) {
#if defined(Q_OS_LINUX)
    struct ucred peer {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) ==
               0 &&
           peer.uid == ::getuid();
#else
    (void)socket;
    return true;
#endif
}

// The path of a whole message, or empty when it is not one.
QString pathOf(const QByteArray& bytes) {
    const QByteArray path = bytes.mid(handoff::kHeaderSize);
    if (path.isEmpty() || path.contains('\0')) return {};
    const QString decoded = QFile::decodeName(path);
    // Bytes that do not survive the round trip name no file this program could open.
    if (QFile::encodeName(decoded) != path || !QDir::isAbsolutePath(decoded)) return {};
    return decoded;
}

// The length a message announces, or -1 while its header is incomplete, or -2 when it is not one.
int announcedLength(const QByteArray& bytes) {
    if (bytes.size() < handoff::kHeaderSize) {
        return std::memcmp(bytes.constData(), handoff::kMagic, std::size_t(bytes.size())) == 0 ? -1
                                                                                               : -2;
    }
    if (std::memcmp(bytes.constData(), handoff::kMagic, sizeof handoff::kMagic) != 0) return -2;
    const quint32 length = qFromBigEndian<quint32>(bytes.constData() + sizeof handoff::kMagic);
    return length >= 1 && length <= quint32(handoff::kMaxPathBytes) ? int(length) : -2;
}

}  // namespace

QString handoffSocketName(const QString& folder) {
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    const QByteArray key = QFile::encodeName(canonical.isEmpty() ? folder : canonical);
    const QString name =
        QStringLiteral("korvel-") +
        QString::fromLatin1(
            QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex().left(32));
#if defined(Q_OS_WIN)
    return name;  // a pipe of the user's session
#else
    // Qt makes sure the runtime folder is the user's own, with no access for anyone else.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : runtime + u'/' + name;
#endif
}

HandoffListener::HandoffListener(const QString& folder,
                                 std::function<void(const QString&)> received)
    : server_(std::make_unique<QLocalServer>()), received_(std::move(received)) {
    const QString name = handoffSocketName(folder);
    if (name.isEmpty()) return;
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name) && server_->serverError() == QAbstractSocket::AddressInUseError) {
        // Left by a program that crashed: this program holds the folder, so nobody listens there.
        QLocalServer::removeServer(name);
        server_->listen(name);
    }
    QLocalServer* server = server_.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
        while (QLocalSocket* socket = server->nextPendingConnection())
            accept(socket);
    });
}

void HandoffListener::accept(QLocalSocket* socket) {
    auto drop = [socket] {
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
    };
    if (!sameUser(*socket)) return drop();
    QTimer::singleShot(kConnectionLifeMs, socket, drop);
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket, drop] {
        // Never more than one message's worth is read.
        QByteArray bytes = socket->property("korvelReceived").toByteArray();
        bytes += socket->read(handoff::kHeaderSize + handoff::kMaxPathBytes + 1 - bytes.size());
        const int length = announcedLength(bytes);
        if (length == -2) return drop();
        if (length == -1 || bytes.size() < handoff::kHeaderSize + length) {
            socket->setProperty("korvelReceived", bytes);
            return;
        }
        const QString path =
            bytes.size() == handoff::kHeaderSize + length ? pathOf(bytes) : QString();
        if (path.isEmpty()) return drop();
        socket->disconnect();
        socket->write(&handoff::kTaken, 1);
        socket->flush();
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        socket->disconnectFromServer();
        if (socket->state() == QLocalSocket::UnconnectedState) socket->deleteLater();
        if (received_) received_(path);
    });
}

HandoffListener::~HandoffListener() = default;

bool HandoffListener::listening() const {
    return server_->isListening();
}

bool handOffLoanFile(const QString& folder, const QString& path) {
    const QString name = handoffSocketName(folder);
    const QByteArray bytes = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    if (name.isEmpty() || bytes.isEmpty() || bytes.size() > handoff::kMaxPathBytes) return false;

    QLocalSocket socket;
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        socket.connectToServer(name);
        if (socket.waitForConnected(kConnectPatienceMs)) break;
        if (clock.elapsed() >= kConnectPatienceMs) return false;
        QThread::msleep(50);
    }
    QByteArray message(handoff::kMagic, sizeof handoff::kMagic);
    char length[4];
    qToBigEndian<quint32>(quint32(bytes.size()), length);
    message.append(length, 4).append(bytes);
    socket.write(message);
    if (!socket.waitForBytesWritten(kAnswerPatienceMs)) return false;
    while (socket.bytesAvailable() < 1) {
        if (!socket.waitForReadyRead(kAnswerPatienceMs)) return false;
    }
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == handoff::kTaken;
}

}  // namespace korvel
