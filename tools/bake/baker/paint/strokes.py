"""What a recipe can paint. Each stroke takes the panel, a random stream and the words of its line."""
import math

from .panel import mix

LIGHT = (1, 1, 1)
DARK = (0.1, 0.05, 0.15)


def fill(panel, _, color):
    panel.box(0, panel.across, 0, panel.along, color)


def box(panel, _, left, right, top, bottom, color):
    panel.box(left, right, top, bottom, color)


def band(panel, _, left, right, color, right_color=None):
    """Runs the whole length; with two colours it shades from left to right."""
    def shaded(x, _):
        return mix(color, right_color, min(max((x - left) / (right - left), 0), 1))

    panel.box(left, right, 0, panel.along, shaded if right_color else color)


def fade(panel, _, top, bottom, color, bottom_color):
    """Covers the whole width and shades along."""
    panel.box(0, panel.across, top, bottom, lambda _, y: mix(color, bottom_color, (y - top) / (bottom - top)))


def diamond(panel, _, x, y, width, length, color):
    panel.polygon([(x - width / 2, y), (x, y - length / 2), (x + width / 2, y), (x, y + length / 2)], color)


def oval(panel, _, x, y, width, length, color):
    angles = (step * math.tau / 32 for step in range(32))
    panel.polygon([(x + math.cos(a) * width / 2, y + math.sin(a) * length / 2) for a in angles], color)


def gem(panel, random, x, y, width, length, color):
    """A diamond with four facets."""
    diamond(panel, random, x, y, width, length, color)
    for side, end, shade in ((-1, -1, LIGHT + (0.35,)), (1, -1, LIGHT + (0.12,)), (1, 1, DARK + (0.22,))):
        panel.polygon([(x, y), (x + side * width / 2, y), (x, y + end * length / 2)], shade)


def slabs(panel, random, left, right, columns, length, stagger, gap, color, other):
    """Bevelled stones or planks with cut corners. Every second column is shifted along by `stagger`."""
    width = (right - left) / columns
    for column in range(int(columns)):
        x0, x1 = left + column * width + gap / 4, left + (column + 1) * width - gap / 4
        for row in range(round(panel.along / length)):
            y0 = row * length + column % 2 * stagger + gap / 2
            y1 = y0 + length - gap
            cut_x, cut_y = (gap * random.uniform(0.4, 1.1) * scale for scale in (1, 1.6))
            panel.polygon([(x0 + cut_x, y0), (x1 - cut_x, y0), (x1, y0 + cut_y), (x1, y1 - cut_y), (x1 - cut_x, y1),
                           (x0 + cut_x, y1), (x0, y1 - cut_y), (x0, y0 + cut_y)], mix(color, other, random.random()))
            panel.polygon([(x0, y0 + cut_y), (random.uniform(x0, x1), y1), (x0, y1 - cut_y)], LIGHT + (0.05,))
            panel.box(x0 + cut_x, x1 - cut_x, y0, y0 + gap, LIGHT + (0.16,))
            panel.box(x0 + cut_x, x1 - cut_x, y1 - gap, y1, DARK + (0.06,))


def facets(panel, random, left, right, columns, rows, color, other):
    """Low-poly rock: a shaken grid of triangles, each of one shade."""
    columns, rows = int(columns), int(rows)
    width, length = (right - left) / columns, panel.along / rows
    grid = [[(left + (column + (random.uniform(-0.3, 0.3) if 0 < column < columns else 0)) * width,
              (row + random.uniform(-0.3, 0.3)) * length) for column in range(columns + 1)] for row in range(rows)]
    grid.append([(x, y + panel.along) for x, y in grid[0]])
    panel.box(left, right, 0, panel.along, mix(color, other, 0.5))
    for upper, lower in zip(grid, grid[1:]):
        for column in range(columns):
            corners = [upper[column], upper[column + 1], lower[column + 1], lower[column]]
            if random.random() < 0.5:
                corners.append(corners.pop(0))
            for triangle in (corners[:3], corners[2:] + corners[:1]):
                panel.polygon(triangle, mix(color, other, random.random()))


def _scatter(stroke):
    def scatter(panel, random, left, right, count, width, length, color, other):
        for index in range(int(count)):
            size = random.uniform(0.5, 1)
            y = (index + random.random()) / count * panel.along
            stroke(panel, random, random.uniform(left, right), y, width * size, length * size,
                   mix(color, other, random.random()))

    return scatter


STROKES = {stroke.__name__: stroke for stroke in (fill, box, band, fade, diamond, oval, gem, slabs, facets)}
STROKES.update(streaks=_scatter(diamond), gems=_scatter(gem))
