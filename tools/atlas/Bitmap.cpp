/*
 * Moves pictures between files and memory through GdkPixbuf, and holds the pixel work that packing
 * needs. A Pixel is four bytes in the order that GdkPixbuf uses for RGBA, so rows are copied or
 * lent without conversion.
 */
#include "Bitmap.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <cstring>

#include "Glib.h"

namespace atlas {

Bitmap Bitmap::Load(const std::filesystem::path& file) {
    GError* error = nullptr;
    const Owned<GdkPixbuf> loaded(gdk_pixbuf_new_from_file(file.c_str(), &error));
    ThrowIf(error);
    // Pictures without alpha become opaque here, so that each pixel has the four bytes that the
    // copy below expects.
    const Owned<GdkPixbuf> rgba(gdk_pixbuf_add_alpha(loaded.get(), false, 0, 0, 0));
    Bitmap bitmap(gdk_pixbuf_get_width(rgba.get()), gdk_pixbuf_get_height(rgba.get()));
    for (int y = 0; y < bitmap.height; ++y) {
        // A pixbuf's rows may be padded, while a Bitmap's are not, hence one copy per row.
        const guint8* row = gdk_pixbuf_read_pixels(rgba.get()) + y * gdk_pixbuf_get_rowstride(rgba.get());
        std::memcpy(&bitmap.At(0, y), row, bitmap.width * sizeof(Pixel));
    }
    return bitmap;
}

void Bitmap::Save(const std::filesystem::path& file) const {
    // Borrows the pixels without copying or freeing them.
    const Owned<GdkPixbuf> view(gdk_pixbuf_new_from_data(reinterpret_cast<const guchar*>(pixels.data()),
                                                         GDK_COLORSPACE_RGB, true, 8, width, height,
                                                         width * sizeof(Pixel), nullptr, nullptr));
    GError* error = nullptr;
    gdk_pixbuf_save(view.get(), file.c_str(), "png", &error, "compression", "1", nullptr);
    ThrowIf(error);
}

void Bitmap::BleedColors() {
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a != 0) continue;
            // Stays clear black if no neighbour is visible. Filled pixels keep alpha 0 and so
            // never win the comparison below: colour spreads by one pixel only, whatever the scan
            // order.
            Pixel strongest;
            for (int row = std::max(y - 1, 0); row <= std::min(y + 1, height - 1); ++row) {
                for (int column = std::max(x - 1, 0); column <= std::min(x + 1, width - 1); ++column) {
                    if (At(column, row).a > strongest.a) strongest = At(column, row);
                }
            }
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

// The target needs room for the margin on all sides, and the source at least one pixel. With width
// 10 and margin 2, columns -2 to 11 read source columns 0, 0, 0, 1 and so on to 9, 9, 9.
void Bitmap::Paste(const Bitmap& source, int x, int y, int margin) {
    for (int row = -margin; row < source.height + margin; ++row) {
        for (int column = -margin; column < source.width + margin; ++column) {
            At(x + column, y + row) =
                source.At(std::clamp(column, 0, source.width - 1), std::clamp(row, 0, source.height - 1));
        }
    }
}

// Right and bottom are exclusive, and an empty area counts as a match.
bool Bitmap::HasAlphaThroughout(std::uint8_t alpha, int left, int top, int right, int bottom) const {
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (At(x, y).a != alpha) return false;
        }
    }
    return true;
}

}  // namespace atlas
