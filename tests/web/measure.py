#!/usr/bin/python3
"""Figures of the page beside the native build, on this machine: the time to
the first frame, the heavy scene's frames per second in the page and in a
native window (both drawing in software at 1080x1920), and the page's memory.
Usage: measure.py WEB_DIR NATIVE_BRINDLE. Prints one line per figure."""

import os
import subprocess
import sys
import tempfile
import time

from chromium import Browser, Page
from run_tests import serve

HEAVY = "Bench_Heavy"


def page_figures(web):
    server, site = serve(web)
    browser = Browser()
    try:
        page = Page(browser)
        page.open(site + f"?scene={HEAVY}&frame-time=1/60")
        page.wait_for("Module.firstFrameMs !== undefined", 30, "the first frame")
        print(f"page: first frame at {page.evaluate('Module.firstFrameMs'):.0f} ms")
        time.sleep(3)
        start, frames = time.monotonic(), page.frames()
        time.sleep(10)
        rate = (page.frames() - frames) / (time.monotonic() - start)
        print(f"page: {HEAVY} {rate:.1f} frames/s ({1000 / rate:.1f} ms a frame; the browser's frames cap it at 60)")
        memory = page.evaluate("({wasm: HEAP8.length, js: performance.memory ? performance.memory.usedJSHeapSize : 0})")
        print(f"page: memory {memory['wasm'] / 2**20:.0f} MiB of WebAssembly heap, {memory['js'] / 2**20:.0f} MiB of JavaScript heap")
    finally:
        browser.close()
        server.shutdown()


def native_figures(brindle):
    def seconds_to(at):
        with tempfile.TemporaryDirectory() as folder:
            started = time.monotonic()
            subprocess.run(["xvfb-run", "-a", "-s", "-screen 0 1200x2000x24", brindle, "--data-dir", folder,
                            "--scene", HEAVY, "--window", "1080x1920", "--frame-time", "1/60",
                            "--screenshot", os.path.join(folder, "shot.png"), "--at", str(at)],
                           check=True, capture_output=True)
            return time.monotonic() - started
    frames = 600
    spent = seconds_to(1 + frames / 60) - seconds_to(1)
    print(f"native: {HEAVY} {frames / spent:.1f} frames/s ({1000 * spent / frames:.1f} ms a frame, not held to 60)")


if __name__ == "__main__":
    page_figures(sys.argv[1])
    native_figures(os.path.abspath(sys.argv[2]))
