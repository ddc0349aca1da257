"""A small software rasteriser, for icons and previews."""
import math
import struct
import zlib

FAR = math.inf


class Picture:
    """Rows of RGBA bytes, top row first."""

    def __init__(self, width, height, color=(0, 0, 0, 0)):
        self.width = width
        self.rows = [bytearray(bytes(color) * width) for _ in range(height)]

    def paste(self, other, left, top):
        for row, source in zip(self.rows[top:], other.rows):
            row[left * 4:left * 4 + len(source)] = source

    def png(self):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        header = struct.pack(">IIBBBBB", self.width, len(self.rows), 8, 6, 0, 0, 0)
        pixels = zlib.compress(b"".join(b"\0" + row for row in self.rows))
        return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels) + chunk(b"IEND", b"")


class Canvas:
    """Draws at `samples` times the picture's size. Samples are premultiplied (red, green, blue, alpha)."""

    def __init__(self, width, height, samples, background=(0, 0, 0, 0)):
        self.samples = samples
        self.width, self.height = width * samples, height * samples
        self.colors = [[background] * self.width for _ in range(self.height)]
        self.depths = [[FAR] * self.width for _ in range(self.height)]

    def triangle(self, corners, blend=None):
        """Corners are (x, y, depth, red, green, blue, alpha), in pixels from the top left.

        Without `blend(new, old)` the triangle is opaque and hides what is drawn behind it later.
        """
        a, b, c = sorted(((x * self.samples, y * self.samples, *rest) for x, y, *rest in corners), key=lambda p: p[1])
        area = (b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])
        if abs(area) < 1e-9:
            return
        across = [((b[i] - a[i]) * (c[1] - a[1]) - (c[i] - a[i]) * (b[1] - a[1])) / area for i in range(2, 7)]
        down = [((c[i] - a[i]) * (b[0] - a[0]) - (b[i] - a[i]) * (c[0] - a[0])) / area for i in range(2, 7)]
        dz, dr, dg, db, da = across
        for row in range(max(math.ceil(a[1] - 0.5), 0), min(math.ceil(c[1] - 0.5), self.height)):
            y = row + 0.5
            p, q = (a, b) if y < b[1] else (b, c)
            left, right = sorted((a[0] + (c[0] - a[0]) * (y - a[1]) / (c[1] - a[1]),
                                  p[0] + (q[0] - p[0]) * (y - p[1]) / (q[1] - p[1])))
            z, red, green, blue, alpha = [value + dx * (0.5 - a[0]) + dy * (y - a[1])
                                          for value, dx, dy in zip(a[2:], across, down)]
            colors, depths = self.colors[row], self.depths[row]
            for x in range(max(math.ceil(left - 0.5), 0), min(math.ceil(right - 0.5), self.width)):
                if z + dz * x < depths[x]:
                    if blend:
                        colors[x] = blend((red + dr * x, green + dg * x, blue + db * x, alpha + da * x), colors[x])
                    else:
                        depths[x] = z + dz * x
                        colors[x] = (red + dr * x, green + dg * x, blue + db * x, 1)

    def outline(self, color, width):
        """Draws a line of `width` pixels around everything opaque. Each row is handled as one big bit mask."""
        reach = round(width * self.samples)
        covered = [int("".join("0" if depth == FAR else "1" for depth in row), 2) for row in self.depths]
        grown = list(covered)
        for dy in range(-reach, reach + 1):
            for dx in range(round(math.sqrt(reach * reach - dy * dy)) + 1):
                for y in range(max(-dy, 0), min(self.height - dy, self.height)):
                    grown[y] |= covered[y + dy] << dx | covered[y + dy] >> dx
        for colors, inside, wide in zip(self.colors, covered, grown):
            for x, bit in enumerate(f"{wide & ~inside:0{self.width}b}"[-self.width:]):
                if bit == "1":
                    colors[x] = color

    def picture(self):
        step = self.samples
        picture = Picture(self.width // step, self.height // step)
        for y, row in enumerate(picture.rows):
            columns = [line[offset::step] for line in self.colors[y * step:(y + 1) * step] for offset in range(step)]
            previous = pixel = None
            for x, samples in enumerate(zip(*columns)):
                if samples != previous:
                    previous, pixel = samples, self._average(samples)
                row[x * 4:x * 4 + 4] = pixel
        return picture

    @staticmethod
    def _average(samples):
        red, green, blue, alpha = map(sum, zip(*samples))
        if alpha < 1e-3:
            return bytes(4)
        return bytes([min(int(abs(value) * 255 + 0.5), 255)
                      for value in (red / alpha, green / alpha, blue / alpha, alpha / len(samples))])


def blend_over(new, old):
    alpha = new[3]
    return (*(n * alpha + o * (1 - alpha) for n, o in zip(new[:3], old)), alpha + old[3] * (1 - alpha))


def blend_add(new, old):
    light = [value * new[3] for value in new[:3]]
    return (*(n + o for n, o in zip(light, old)), min(old[3] + max(light), 1))
