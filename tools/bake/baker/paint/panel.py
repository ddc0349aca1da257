"""An opaque surface that is painted in world units and repeats from its bottom to its top."""
import math

from ..model.raster import Picture

SAMPLES = 2  # lines per row of pixels; across a line the coverage is exact
GUTTER = 8  # pixels of repeated edge on each side, so that small mipmaps do not mix neighbours


def mix(first, second, share):
    return tuple(a + (b - a) * share for a, b in zip(first, second))


class Panel:
    """A column of a picture, `width` pixels from `left` on, that stands for `across` by `along` units."""

    def __init__(self, left, width, height, across, along):
        self.left, self.width, self.across, self.along = left, width, across, along
        self.lines = [[(0.0, 0.0, 0.0)] * width for _ in range(height * SAMPLES)]
        self.placements = [(False, 0)]  # each shape is drawn once for each (mirrored, shift along)

    def polygon(self, points, color):
        """A convex polygon. `color` is (r, g, b, a), or a function of (x, y) that gives it."""
        for mirrored, shift in self.placements:
            placed = [((self.across - x if mirrored else x) / self.across * self.width,
                       (y + shift) / self.along * len(self.lines)) for x, y in points]
            edges = list(zip(placed, placed[1:] + placed[:1]))
            top, bottom = min(y for _, y in placed), max(y for _, y in placed)
            for index in range(math.ceil(top - 0.5), math.ceil(bottom - 0.5)):
                middle = index + 0.5
                crossings = [x0 + (x1 - x0) * (middle - y0) / (y1 - y0)
                             for (x0, y0), (x1, y1) in edges if y0 != y1 and min(y0, y1) <= middle <= max(y0, y1)]
                y = middle / len(self.lines) * self.along - shift
                self._span(self.lines[index % len(self.lines)], min(crossings), max(crossings), color, y, mirrored)

    def box(self, left, right, top, bottom, color):
        self.polygon([(left, top), (right, top), (right, bottom), (left, bottom)], color)

    def _span(self, line, start, end, color, y, mirrored):
        for pixel in range(max(int(start), 0), min(math.ceil(end), self.width)):
            if callable(color):
                x = (pixel + 0.5) / self.width * self.across
                red, green, blue, alpha = color(self.across - x if mirrored else x, y)
            else:
                red, green, blue, alpha = color
            alpha *= min(end, pixel + 1) - max(start, pixel)
            r, g, b = line[pixel]
            line[pixel] = (r + (red - r) * alpha, g + (green - g) * alpha, b + (blue - b) * alpha)

    def paste_into(self, picture):
        before = min(GUTTER, self.left)
        after = min(GUTTER, picture.width - self.left - self.width)
        part = Picture(before + self.width + after, 0)
        for first in range(0, len(self.lines), SAMPLES):
            pixels = [bytes(round(sum(channel) / SAMPLES * 255) for channel in zip(*samples)) + b"\xff"
                      for samples in zip(*self.lines[first:first + SAMPLES])]
            part.rows.append(pixels[0] * before + b"".join(pixels) + pixels[-1] * after)
        picture.paste(part, self.left - before, 0)
