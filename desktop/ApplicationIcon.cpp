#include "desktop/ApplicationIcon.h"

#include "platform/SideThread.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

#include <future>
#include <vector>

namespace korvel::desktop {

namespace {

std::vector<QImage> readIconImages() {
    std::vector<QImage> images;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        // Read as PNG without asking the plugins what the file is.
        QImageReader reader(QStringLiteral(":/korvel/korvel-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        images.push_back(reader.read());
    }
    return images;
}

// The images a warm-up is reading, if one was started.
std::future<std::vector<QImage>>& warmedImages() {
    static std::future<std::vector<QImage>> images;
    return images;
}

}  // namespace

QIcon applicationIcon() {
    // Made once: the program and its main window both ask. Pixmaps only on this thread.
    static const QIcon icon = [] {
        std::future<std::vector<QImage>>& warmed = warmedImages();
        QIcon sizes;
        for (const QImage& image : warmed.valid() ? warmed.get() : readIconImages())
            sizes.addPixmap(QPixmap::fromImage(image));
        return sizes;
    }();
    return icon;
}

IconWarmup::IconWarmup() {
    std::promise<std::vector<QImage>> images;
    warmedImages() = images.get_future();
    thread_ = startBeside([images = std::move(images)]() mutable {
        images.set_value(readIconImages());
        QImageReader::supportedImageFormats();
    });
}

}  // namespace korvel::desktop
