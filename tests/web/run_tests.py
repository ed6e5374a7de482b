#!/usr/bin/python3
"""The browser build in headless Chromium, at a phone's screen (540x960 CSS
pixels, pixel ratio 2, touch; the mouse test on a desktop's window of that
size), against the native build:

  first frame      the page presents its first game frame within 5 s, and keeps going
  timeline         input timelines played as real touch events on the track end where the native headless run does, bit for bit
  float sweep      the game's float functions and random draws over a sweep: the same bits in WebAssembly (Node) as natively
  progress         a level the page's autopilot wins ends as the native run does, and is still won after a reload
  damaged store    a stored file the page cannot read is set aside, with one line, and the game starts afresh
  screenshot       the page's frame at 2 s of clock matches the native screenshot
  mouse            a click on the start menu's Play, on a desktop's page, shows the level grid as the native build does
  key              the back key on the start menu asks the rate question, as in the native build
  offline          the browser offline: a video button shows the no-network message, as the native build without internet
  sound            sound starts at the first touch, not before (in a browser that asks for one)
  hidden           the page hidden holds the clock (and writes the saves back); shown again, it goes on
  turned           the canvas follows the phone turned to landscape, at the pixel ratio
  console          none of the page's runs says an error or a warning

Usage: run_tests.py WEB_DIR NATIVE_BRINDLE [TEST...] (test_mouse runs that one only). Ends with 'N passed, M failed'."""

import functools
import http.server
import os
import subprocess
import sys
import tempfile
import threading
import time
import traceback
from concurrent.futures import ThreadPoolExecutor

from PIL import Image, ImageChops, ImageStat

from chromium import PHONE, Browser, Page, environment_without_display, frame_of

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
FRAME_TIME = 1 / 60
FIRST_FRAME_LIMIT_MS = 5000
# Two renderers (Mesa's llvmpipe, Chromium's SwiftShader) rasterise edges and
# blend a little differently: the mean difference per channel stays under
# this many levels of 255, and only this share of pixels differs by more than 64.
SHOT_MEAN_LIMIT = 1.0
SHOT_FAR_SHARE_LIMIT = 0.005


class Quiet(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def end_state_lines(page, timeout):
    """The --end-state lines the page printed at the end of its run."""
    last = page.wait_for_console(r"^progress\.CURRENT_LANGUAGE", timeout)
    lines = [text for _, text in page.console[:last + 1]]
    first = max(i for i, line in enumerate(lines) if line.startswith('scene "'))
    return lines[first:]


# The native runs a test compares with start before its page does, and two go
# side by side: each takes one core (the desktop's software renderer), while
# the page waits on frames of its own.
NATIVE_RUNS = ThreadPoolExecutor(max_workers=2)


def ahead(run, *arguments):
    """A native run started now; its result() waits for it."""
    return NATIVE_RUNS.submit(run, *arguments)


def native(brindle, *arguments, display=False):
    with tempfile.TemporaryDirectory() as data:
        command = [brindle, "--data-dir", data, *arguments]
        if display:
            command = ["xvfb-run", "-a", "-s", "-screen 0 1200x2000x24", *command]
        subprocess.run(command, check=True, capture_output=True, timeout=300,
                       env=None if display else environment_without_display())


def test_first_frame(page, site, _):
    page.open(site + "?seed=1")
    page.wait_for("Module.firstFrameMs !== undefined", 20, "the first frame")
    first = page.evaluate("Module.firstFrameMs")
    print(f"  first frame at {first:.0f} ms after the page was asked for")
    assert first < FIRST_FRAME_LIMIT_MS, f"first frame at {first:.0f} ms"
    # The page is not blocked: frames go on, one each animation frame.
    shown = page.frames()
    page.wait_for(f"Module.framesRendered > {shown + 3}", 10, "frames after the first")
    assert not page.evaluate("document.getElementById('loading').offsetParent"), "the loading text stays up"


def native_end_state(brindle, *arguments):
    """The --end-state lines of a native headless run with seed 1."""
    with tempfile.TemporaryDirectory() as folder:
        expected_file = os.path.join(folder, "native.txt")
        native(brindle, "--headless", "--seed", "1", *arguments, "--end-state", expected_file)
        with open(expected_file) as file:
            return file.read().splitlines()


def assert_same_end_state(got, expected, name):
    """Every line, every digit: the page computes the game's numbers as the desktop does."""
    assert got == expected, f"{name}: end states differ:\n" + "\n".join(
        f"  page {g!r} native {e!r}" for g, e in zip(got, expected) if g != e) + (
        f"\n  page {len(got)} lines, native {len(expected)}" if len(got) != len(expected) else "")


# A few strokes, and a longer weave from side to side over the lanes.
TIMELINES = ["steer.json", "weave.json"]


def test_timeline(page, site, brindle):
    import json
    # On the track from the start, where the fingers steer the runner.
    natives = {name: ahead(native_end_state, brindle, "--scene", "Level_1", "--input", os.path.join(HERE, name))
               for name in TIMELINES}
    for name in TIMELINES:
        with open(os.path.join(HERE, name)) as file:
            timeline = json.load(file)
        page.open(site + f"?seed=1&scene=Level_1&frame-time=1/60&seconds={timeline['end']}&end-state=1"
                  f"&hold-at-frame={first_held(timeline)}")
        play(page, timeline)
        page.release()
        # The rest of the run after the last touch: as long as a held frame may take on a busy machine.
        assert_same_end_state(end_state_lines(page, 120), natives[name].result(), name)


def test_float_sweep(_page, _site, brindle):
    web_sweep = os.path.join(WEB_DIR, "tests", "brindle_float_sweep.js")
    native_sweep = os.path.join(os.path.dirname(brindle), "brindle_float_sweep")

    def lines(*command):
        return subprocess.run(command, check=True, capture_output=True, text=True, timeout=120).stdout.splitlines()

    expected, got = lines(native_sweep), lines("node", web_sweep)
    assert len(expected) > 10, expected
    assert got == expected, "the page's numbers differ:\n" + "\n".join(
        f"  page {g!r} native {e!r}" for g, e in zip(got, expected) if g != e)


def first_held(timeline):
    """The frame a page is held at to take the timeline's first event."""
    return frame_of(timeline["events"][0]["time"], FRAME_TIME) - 1


def play(page, timeline):
    """Plays the timeline's events as real touch, mouse and key events, each
    after the frame before its time, as the native build takes them."""
    height = timeline["screen"][1]

    def css(point):
        # A timeline counts rows from the bottom (its last row is 0), the page from the top.
        return point["x"] / PHONE_RATIO, (height - 1 - point["y"]) / PHONE_RATIO

    fingers, mouse = {}, (0, 0)
    for event in timeline["events"]:
        page.hold_at(frame_of(event["time"], FRAME_TIME) - 1)
        if "touch" in event:
            touch = event["touch"]
            if touch["phase"] == "up":
                page.touch("touchEnd", [(touch["id"], *fingers.pop(touch["id"]))])
                continue
            fingers[touch["id"]] = css(touch)
            page.touch("touchStart" if touch["phase"] == "down" else "touchMove",
                       [(touch["id"], *fingers[touch["id"]])])
        elif "mouse" in event:
            if "x" in event["mouse"]:
                mouse = css(event["mouse"])
                page.mouse("mouseMoved", *mouse)
            if "button" in event["mouse"]:
                page.mouse("mousePressed" if event["mouse"]["button"] else "mouseReleased", *mouse, button="left")
        else:
            page.key("keyDown" if event["key"]["down"] else "keyUp", event["key"]["name"])


def progress_level(lines):
    return next(line for line in lines if line.startswith("progress.LevelNumber "))


def test_progress(page, site, brindle):
    # Tenth-second frames: a whole level in about as many seconds of the software
    # renderer, from the menus to the shot at the goal, as the native autopilot plays it.
    expected = ahead(native_end_state, brindle, "--autoplay", "1", "--frame-time", "1/10")
    page.open(site + "?seed=1&autoplay=1&frame-time=1/10&end-state=1")
    page.wait_for_console(r"^1 passed, 0 failed", 120)
    lines = end_state_lines(page, 10)
    assert_same_end_state(lines, expected.result(), "a level won")
    won = progress_level(lines)
    assert won != "progress.LevelNumber unset", f"the win kept no progress ({won})"
    # Written back to IndexedDB by the page itself, after the game's last save.
    page.wait_for("Module.saves.writes > 0 && !Module.saves.pending", 10, "the saves written back")
    time.sleep(0.3)
    page.open(site + "?seed=1&frames=1&end-state=1")
    after = progress_level(end_state_lines(page, 20))
    assert after == won, f"after the reload {after}, before it {won}"


def test_damaged_store(page, site, _):
    page.open(site + "?seed=1&frames=1&end-state=1")
    end_state_lines(page, 20)
    # The stored file spoilt in IndexedDB, as a failing disk or another program might.
    page.evaluate("""new Promise(done => {
        for (const name of FS.readdir('/save')) if (name.startsWith('preferences')) FS.unlink('/save/' + name);
        FS.writeFile('/save/preferences.sqlite', 'this is no store');
        FS.syncfs(false, done);
    })""")
    page.open(site + "?seed=1&frames=1&end-state=1")
    lines = end_state_lines(page, 20)
    assert progress_level(lines) == "progress.LevelNumber unset", progress_level(lines)
    said = [p for p in page.problems if "is not a readable store" in p]
    assert len(said) == 1 and len(page.problems) == 1, page.problems
    assert any(".damaged-" in name for name in page.evaluate("FS.readdir('/save')")), "not set aside"
    page.problems.clear()
    # The fresh store is a good one: the next start says nothing.
    page.open(site + "?seed=1&frames=1&end-state=1")
    end_state_lines(page, 20)


def native_screenshot(brindle, path, at, *arguments):
    native(brindle, "--seed", "1", "--window", "1080x1920", "--screenshot", path, "--at", str(at), *arguments,
           display=True)


def page_screenshot(page, path, at):
    """The page's frame at `at` s of clock (a page opened held before it)."""
    page.hold_at(frame_of(at, FRAME_TIME))
    time.sleep(0.3)
    page.screenshot(path)


def picture_difference(got, expected):
    """The mean difference per channel, in levels of 255, and the share of pixels far off."""
    difference = ImageChops.difference(got, expected)
    mean = sum(ImageStat.Stat(difference).mean) / 3
    far = sum(1 for value in difference.convert("L").getdata() if value > 64) / (got.size[0] * got.size[1])
    return mean, far


def assert_same_picture(got_file, expected_file, name):
    """The page's frame is the native one, but for the two renderers' edges;
    both are kept in build/web-tests/ to look at."""
    kept = os.path.join(SOURCE, "build", "web-tests")
    os.makedirs(kept, exist_ok=True)
    got, expected = Image.open(got_file).convert("RGB"), Image.open(expected_file).convert("RGB")
    got.save(os.path.join(kept, f"page-{name}.png"))
    expected.save(os.path.join(kept, f"native-{name}.png"))
    assert got.size == expected.size, f"page {got.size}, native {expected.size}"
    mean, far = picture_difference(got, expected)
    print(f"  {name}: mean difference {mean:.2f}/255 a channel, {far * 100:.2f}% of pixels far off")
    assert mean <= SHOT_MEAN_LIMIT and far <= SHOT_FAR_SHARE_LIMIT, f"the page's frame ({name}) is not the native one"
    return got


def test_screenshot(page, site, brindle):
    with tempfile.TemporaryDirectory() as folder:
        expected_file, got_file = os.path.join(folder, "native.png"), os.path.join(folder, "page.png")
        native_run = ahead(native_screenshot, brindle, expected_file, 2)
        page.open(site + f"?seed=1&frame-time=1/60&hold-at-frame={frame_of(2.0, FRAME_TIME)}")
        page_screenshot(page, got_file, 2.0)
        native_run.result()
        assert_same_picture(got_file, expected_file, "at-2s")


# On the start menu, 1080x1920 pixels counted from the bottom: the middle of Play.
PLAY = {"x": 540, "y": 699}
START_MENU_SHOT_AT = 1.0


def played_on_start_menu(page, site, brindle, name, events, native_events=None):
    """The start menu's frame after the events, on the page and in the native
    build (given `native_events`, after those) alike, and unlike the start
    menu left alone: the events changed what the player sees."""
    import json
    timeline = {"screen": [1080, 1920], "events": events, "end": START_MENU_SHOT_AT}
    with tempfile.TemporaryDirectory() as folder:
        timeline_file = os.path.join(folder, "timeline.json")
        with open(timeline_file, "w") as file:
            json.dump(dict(timeline, events=native_events or events), file)
        expected_file, got_file, still_file = (os.path.join(folder, f) for f in ("native.png", "page.png", "still.png"))
        natives = [ahead(native_screenshot, brindle, expected_file, START_MENU_SHOT_AT, "--scene", "StartMenu", "--input",
                         timeline_file),
                   ahead(native_screenshot, brindle, still_file, START_MENU_SHOT_AT, "--scene", "StartMenu")]
        page.open(site + f"?seed=1&scene=StartMenu&frame-time=1/60&hold-at-frame={first_held(timeline)}")
        play(page, timeline)
        page_screenshot(page, got_file, START_MENU_SHOT_AT)
        for run in natives:
            run.result()
        got = assert_same_picture(got_file, expected_file, name)
        mean, _ = picture_difference(got, Image.open(still_file).convert("RGB"))
        assert mean > 10 * SHOT_MEAN_LIMIT, f"the start menu looks as it did without them ({mean:.2f}/255)"


def test_mouse(page, site, brindle):
    # The native build's window does not take a timeline's mouse click (its
    # own idle pointer stands in for it): there the same click is a tap.
    played_on_start_menu(page, site, brindle, "mouse-on-play", [
        {"time": 0.5, "mouse": {"button": True, **PLAY}},
        {"time": 0.6, "mouse": {"button": False}}], native_events=[
        {"time": 0.5, "touch": {"id": 0, "phase": "down", **PLAY}},
        {"time": 0.6, "touch": {"id": 0, "phase": "up"}}])


def test_key(page, site, brindle):
    played_on_start_menu(page, site, brindle, "back-key", [
        {"time": 0.5, "key": {"name": "Escape", "down": True}},
        {"time": 0.6, "key": {"name": "Escape", "down": False}}])


# On the pre-level screen, the middle of the power's video button, once it shows.
POWER_VIDEO = {"x": 540, "y": 920}
POWER_VIDEO_AT = 2.5
OFFLINE_SHOT_AT = 3.2


def test_offline(page, site, brindle):
    """The browser offline: the video button shows the no-network message, as
    the native build's `--internet none` does, and not the advert it plays online."""
    import json
    events = [{"time": POWER_VIDEO_AT, "touch": {"id": 0, "phase": "down", **POWER_VIDEO}},
              {"time": POWER_VIDEO_AT + 0.1, "touch": {"id": 0, "phase": "up"}}]
    timeline = {"screen": [1080, 1920], "events": events, "end": OFFLINE_SHOT_AT}
    with tempfile.TemporaryDirectory() as folder:
        timeline_file = os.path.join(folder, "timeline.json")
        with open(timeline_file, "w") as file:
            json.dump(timeline, file)
        expected_file, online_file, got_file = (os.path.join(folder, f) for f in ("none.png", "lan.png", "page.png"))
        # As on a phone, where the power comes with a video.
        natives = [ahead(native_screenshot, brindle, path, OFFLINE_SHOT_AT, "--scene", "Level_1", "--input",
                         timeline_file, "--android", "--internet", internet)
                   for internet, path in (("none", expected_file), ("lan", online_file))]
        page.open(site + f"?seed=1&scene=Level_1&frame-time=1/60&android=1&hold-at-frame={first_held(timeline)}")
        # Loaded and held before the first touch: then the browser loses its network.
        page.hold_at(first_held(timeline))
        page.call("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                  uploadThroughput=-1)
        assert page.evaluate("navigator.onLine") is False, "the browser still says it is online"
        play(page, timeline)
        page_screenshot(page, got_file, OFFLINE_SHOT_AT)
        for run in natives:
            run.result()
        got = assert_same_picture(got_file, expected_file, "offline-video")
        mean, _ = picture_difference(got, Image.open(online_file).convert("RGB"))
        assert mean > 10 * SHOT_MEAN_LIMIT, f"the page shows what an online game shows ({mean:.2f}/255)"


HIDE = """
Object.defineProperty(document, 'visibilityState', {value: '%s', configurable: true});
Object.defineProperty(document, 'hidden', {value: %s, configurable: true});
document.dispatchEvent(new Event('visibilitychange'));
"""


def test_hidden(page, site, _):
    page.open(site + "?seed=1&frame-time=1/60")
    page.wait_for("Module.framesRendered > 30", 20, "30 frames")
    writes = page.evaluate("Module.saves.writes")
    page.evaluate(HIDE % ("hidden", "true"))
    # Once the game has seen it (the frame under way may still end), no frame runs.
    try:
        page.wait_for_console(r"away at clock", 10)
    except TimeoutError:
        pass  # a game that never goes away fails below
    held = page.frames()
    time.sleep(1.0)
    assert page.frames() == held, f"frames went on while hidden ({held} to {page.frames()})"
    page.wait_for(f"Module.saves.writes > {writes}", 5, "the saves written back when hidden")
    page.evaluate(HIDE % ("visible", "false"))
    page.wait_for(f"Module.framesRendered > {held + 3}", 10, "the game back")


def test_turned(page, site, _):
    page.open(site + "?seed=1")
    page.wait_for("canvas.width === 1080 && canvas.height === 1920", 20, "a portrait canvas at pixel ratio 2")
    page.call("Emulation.setDeviceMetricsOverride", **dict(PHONE, width=960, height=540))
    page.wait_for("canvas.width === 1920 && canvas.height === 1080", 10, "the canvas turned with the phone")
    shown = page.frames()
    page.wait_for(f"Module.framesRendered > {shown + 3}", 10, "frames after the turn")


def sound_state(page):
    return page.evaluate("Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state")


def test_sound(page, site, _):
    # A browser that refuses sound until the player's first gesture, as a phone's does.
    page.open(site + "?seed=1&scene=StartMenu")
    page.wait_for("Module.framesRendered > 30", 30, "30 frames")
    assert sound_state(page) == "suspended", f"sound is {sound_state(page)} before any touch"
    # On the start menu's sky, where no button is.
    page.touch("touchStart", [(0, 20, 20)])
    page.touch("touchEnd", [(0, 20, 20)])
    page.wait_for("Module.SDL2.audioContext.state === 'running'", 10, "sound after the first touch")


PHONE_RATIO = 2
# Tests that need a page other than a phone's in the shared browser.
DESKTOP_PAGE = {test_mouse}
OWN_BROWSER = {test_sound: dict(sound_needs_gesture=True)}
TESTS = [test_first_frame, test_timeline, test_float_sweep, test_progress, test_damaged_store, test_screenshot, test_mouse, test_key,
         test_offline, test_sound, test_hidden, test_turned]


WEB_DIR = None


def main():
    global WEB_DIR
    web, brindle = sys.argv[1], os.path.abspath(sys.argv[2])
    WEB_DIR = os.path.abspath(web)
    only = sys.argv[3:]
    server, site = serve(web)
    browser = Browser()
    passed = failed = 0
    try:
        for test in TESTS:
            if only and test.__name__ not in only:
                continue
            own = Browser(**OWN_BROWSER[test]) if test in OWN_BROWSER else None
            page = Page(own or browser, desktop=test in DESKTOP_PAGE)
            # Each test starts from a browser that never saw the game: no stored progress.
            page.call("Storage.clearDataForOrigin", origin=site.rstrip("/"), storageTypes="all")
            started = time.monotonic()
            try:
                test(page, site, brindle)
                page.browser.pump(0.1)
                page.take_events()
                assert not page.problems, "the page said:\n  " + "\n  ".join(page.problems)
                passed += 1
                print(f"[  OK  ] {test.__name__} ({time.monotonic() - started:.1f} s)")
            except Exception:
                failed += 1
                print(f"[FAILED] {test.__name__} ({time.monotonic() - started:.1f} s)")
                traceback.print_exc(file=sys.stdout)
                for kind, text in page.console[-15:]:
                    print(f"    console {kind}: {text}")
            finally:
                if own:
                    own.close()
                else:
                    page.close()
            sys.stdout.flush()
    finally:
        browser.close()
        server.shutdown()
    print(f"web: {passed} passed, {failed} failed")
    return 0 if failed == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
