// A downloaded picture decoded for a card slot: hostile images (huge declared sides, truncated
// files, broken headers) are refused within the limits, never decoded beyond them.
#include "cards/LoadMyPlayerImages.h"
#include "cards/pictureServer.h"
#include "fuzzSupport.h"

#include <QImage>

using fuzzSupport::check;

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    fuzzSupport::start(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    // the first two bytes choose the slot, the rest is the picture as it came over the wire
    const QSize slot(1 + data[0] % 200, 1 + data[1] % 300);
    const QByteArray picture = fuzzSupport::bytes(data + 2, size - 2);
    const int maxSide = pictureServer::maxPictureSide();

    const QImage image = LoadMyPlayerImages::decodePicture(picture, slot);
    if (!image.isNull()) {
        check(image.width() <= slot.width() && image.height() <= slot.height(), "a picture larger than its slot");
        check(image.format() == QImage::Format_ARGB32_Premultiplied, "a picture in another format");
    }
    const QImage full = LoadMyPlayerImages::decodePicture(picture, QSize());
    if (!full.isNull())
        check(full.width() <= maxSide && full.height() <= maxSide, "a picture beyond the largest side");
    return 0;
}
