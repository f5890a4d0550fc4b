#!/usr/bin/env python3
"""Writes FILE.br and FILE.gz beside each file of the page a server sends
compressed, for servers that send a file's precompressed copy to a browser
that asks for one (nginx's gzip_static and brotli_static, Apache's
rewrite rules: README.md).

    precompress.py WEB_DIR FILE...

brotli at its best quality, with a 16 MB window that holds the whole module,
for the browsers that ask for brotli; gzip -9 for the others; the file itself
for a browser or a server that takes neither. A copy newer than its file is
kept: brotli's best takes its time on the module.
"""
import gzip
import pathlib
import sys

import brotli


def write_if_stale(copy, source, compress):
    if copy.exists() and copy.stat().st_mtime >= source.stat().st_mtime:
        return
    scratch = copy.with_name(copy.name + ".part")
    scratch.write_bytes(compress(source.read_bytes()))
    scratch.replace(copy)


def main():
    web_dir = pathlib.Path(sys.argv[1])
    for name in sys.argv[2:]:
        source = web_dir / name
        write_if_stale(source.with_name(name + ".br"), source,
                       lambda data: brotli.compress(data, quality=11, lgwin=24))
        # No name and no time in the header: the same file gives the same copy.
        write_if_stale(source.with_name(name + ".gz"), source,
                       lambda data: gzip.compress(data, compresslevel=9, mtime=0))


if __name__ == "__main__":
    main()
