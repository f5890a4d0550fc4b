#!/usr/bin/env python3
"""Counts where a face picture appears, pixel for pixel, in a screenshot.
Usage: count_faces.py SCREENSHOT PICTURE   (prints the count)"""
import subprocess
import sys


def pixels(path):
    """Width, height and the rows of 8-bit RGB bytes of any picture ImageMagick reads."""
    size = subprocess.run(["identify", "-format", "%w %h", path + "[0]"],
                          check=True, capture_output=True, text=True).stdout.split()
    width, height = int(size[0]), int(size[1])
    data = subprocess.run(["convert", path + "[0]", "-depth", "8", "rgb:-"],
                          check=True, capture_output=True).stdout
    return width, height, [data[y * width * 3:(y + 1) * width * 3] for y in range(height)]


def count(screen, picture):
    width, height, rows = screen
    face_width, face_height, face = picture
    # Search for the middle row, which crosses the face itself rather than its background.
    middle = face_height // 2
    found = 0
    for y in range(middle, height - (face_height - middle) + 1):
        x = rows[y].find(face[middle])
        while x >= 0:
            if x % 3 == 0 and all(rows[y - middle + r][x:x + face_width * 3] == face[r]
                                  for r in range(face_height)):
                found += 1
            x = rows[y].find(face[middle], x + 1)
    return found


if __name__ == "__main__":
    print(count(pixels(sys.argv[1]), pixels(sys.argv[2])))
