// The floor of a PDF report: a bare QGuiApplication that writes a one-line PDF to the file named.

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    QPdfWriter writer(QString::fromLocal8Bit(argv[1]));
    QPainter painter(&writer);
    painter.setFont(QFont(QStringLiteral("Liberation Sans"), 10));
    painter.drawText(QPointF(100, 100), QStringLiteral("Loan Amortization"));
    return painter.end() ? 0 : 1;
}
