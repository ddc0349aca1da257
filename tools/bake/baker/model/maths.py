"""Vectors and affine matrices as plain tuples, in the game's space. A matrix is three rows of four numbers."""
import math

IDENTITY = (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0)
ZERO = (0, 0, 0)
ONE = (1, 1, 1)


def add(a, b):
    return a[0] + b[0], a[1] + b[1], a[2] + b[2]


def sub(a, b):
    return a[0] - b[0], a[1] - b[1], a[2] - b[2]


def times(a, k):
    return a[0] * k, a[1] * k, a[2] * k


def dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def cross(a, b):
    return a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]


def unit(a):
    length = math.hypot(*a)
    return times(a, 1 / length) if length > 1e-12 else ZERO


def lerp(a, b, t):
    return tuple([x + (y - x) * t for x, y in zip(a, b)])


def clamp(value, low=0, high=1):
    return low if value < low else high if value > high else value


def smoothstep(t):
    t = clamp(t)
    return t * t * (3 - 2 * t)


def centre(points):
    return tuple(sum(axis) / len(points) for axis in zip(*points))


def bounds(points):
    axes = list(zip(*points))
    return tuple(map(min, axes)), tuple(map(max, axes))


def polygon_normal(points):
    """Points out of the side from which the polygon runs clockwise; zero if it has no area."""
    first, total = points[0], ZERO
    for b, c in zip(points[1:], points[2:]):
        total = add(total, cross(sub(b, first), sub(c, first)))
    return unit(total)


def transform(position=ZERO, euler=ZERO, scale=ONE):
    """Scales, turns about z, then x, then y (in degrees), and moves."""
    (sx, cx), (sy, cy), (sz, cz) = [(math.sin(angle), math.cos(angle)) for angle in map(math.radians, euler)]
    x, y, z = scale
    return ((cy * cz + sy * sx * sz) * x, (sy * sx * cz - cy * sz) * y, sy * cx * z, position[0],
            cx * sz * x, cx * cz * y, -sx * z, position[1],
            (cy * sx * sz - sy * cz) * x, (sy * sz + cy * sx * cz) * y, cy * cx * z, position[2])


def multiply(a, b):
    """Applies b first."""
    return tuple([a[r] * b[c] + a[r + 1] * b[c + 4] + a[r + 2] * b[c + 8] + (a[r + 3] if c == 3 else 0)
                  for r in (0, 4, 8) for c in range(4)])


def point(m, p):
    x, y, z = p
    return (m[0] * x + m[1] * y + m[2] * z + m[3], m[4] * x + m[5] * y + m[6] * z + m[7],
            m[8] * x + m[9] * y + m[10] * z + m[11])


def direction(m, p):
    x, y, z = p
    return m[0] * x + m[1] * y + m[2] * z, m[4] * x + m[5] * y + m[6] * z, m[8] * x + m[9] * y + m[10] * z


def position_of(m):
    return m[3::4]


def is_mirrored(m):
    return dot(cross(m[0::4], m[1::4]), m[2::4]) < 0


def rigid(m):
    """The place and heading of a matrix, without its scale and mirroring: z and y keep their directions."""
    z = unit(m[2::4])
    x = unit(cross(m[1::4], z))
    return tuple(value for row in zip(x, cross(z, x), z, position_of(m)) for value in row)


def invert_rigid(m):
    return tuple(value for axis in (m[0::4], m[1::4], m[2::4]) for value in (*axis, -dot(axis, position_of(m))))


def quaternion(m):
    """(x, y, z, w) of a matrix without scale."""
    xx, yy, zz = m[0], m[5], m[10]
    candidates = [(1 + xx - yy - zz, m[1] + m[4], m[2] + m[8], m[9] - m[6]),
                  (m[1] + m[4], 1 - xx + yy - zz, m[6] + m[9], m[2] - m[8]),
                  (m[2] + m[8], m[6] + m[9], 1 - xx - yy + zz, m[4] - m[1]),
                  (m[9] - m[6], m[2] - m[8], m[4] - m[1], 1 + xx + yy + zz)]
    best = candidates[max(range(4), key=lambda i: candidates[i][i])]
    length = math.hypot(*best)
    return tuple(value / length for value in best)
