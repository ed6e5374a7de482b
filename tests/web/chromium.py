"""Headless Chromium driven over the DevTools protocol: a browser of its
own (fresh profile), one page at a phone's screen with touch (or a desktop's
window of the same size, with a mouse), the page's console kept, real touch,
mouse and key events, screenshots."""

import json
import math
import os
import re
import shutil
import subprocess
import tempfile
import time

import websocket

PHONE = {"width": 540, "height": 960, "deviceScaleFactor": 2, "mobile": True}
DESKTOP = dict(PHONE, mobile=False)
# What the browser sends for a key, by the name a timeline gives it.
KEYS = {"Escape": {"key": "Escape", "code": "Escape", "windowsVirtualKeyCode": 27}}


class Browser:
    def __init__(self, sound_needs_gesture=False):
        self.profile = tempfile.mkdtemp(prefix="brindle-chromium-")
        self.process = subprocess.Popen(
            ["chromium", "--headless=new", "--no-sandbox", "--no-first-run", "--no-default-browser-check",
             "--remote-debugging-port=0", "--user-data-dir=" + self.profile,
             # WebGL 2 on the software renderer; sound without a gesture would be refused otherwise.
             "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
             "--autoplay-policy=" + ("document-user-activation-required" if sound_needs_gesture else "no-user-gesture-required"),
             "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        url = None
        deadline = time.monotonic() + 30
        while url is None and time.monotonic() < deadline:
            line = self.process.stderr.readline()
            if not line:
                break
            found = re.search(r"DevTools listening on (ws://\S+)", line)
            url = found and found.group(1)
        if url is None:
            self.close()
            raise RuntimeError("chromium did not start")
        self.socket = websocket.create_connection(url, timeout=60)
        self.next_id = 0
        self.events = []

    def call(self, method, session=None, **params):
        self.next_id += 1
        message = {"id": self.next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self.socket.send(json.dumps(message))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})
            self.events.append(reply)

    def pump(self, seconds):
        """Takes in the events that come within `seconds`."""
        self.socket.settimeout(seconds)
        try:
            while True:
                self.events.append(json.loads(self.socket.recv()))
        except websocket.WebSocketTimeoutException:
            pass
        finally:
            self.socket.settimeout(60)

    def close(self):
        try:
            self.process.terminate()
            self.process.wait(10)
        except Exception:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class Page:
    """One tab at a phone's screen: 540x960 CSS pixels, pixel ratio 2, touch;
    on a desktop, the same window with a mouse and no touch."""

    def __init__(self, browser, desktop=False):
        self.browser = browser
        self.target = browser.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = browser.call("Target.attachToTarget", targetId=self.target, flatten=True)["sessionId"]
        for domain in ("Runtime", "Page", "Log"):
            self.call(domain + ".enable")
        self.call("Emulation.setDeviceMetricsOverride", **(DESKTOP if desktop else PHONE))
        if not desktop:
            self.call("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        self.console = []  # (type, text), in order
        self.problems = []  # console errors and warnings, exceptions, browser log errors

    def close(self):
        """Closes the tab: a headless browser draws every open tab's frames, so
        a game left running in one would slow the pages after it."""
        self.browser.call("Target.closeTarget", targetId=self.target)

    def call(self, method, **params):
        result = self.browser.call(method, self.session, **params)
        self.take_events()
        return result

    def take_events(self):
        for event in self.browser.events:
            if event.get("sessionId") != self.session:
                continue
            method, params = event.get("method"), event.get("params", {})
            if method == "Runtime.consoleAPICalled":
                text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
                self.console.append((params["type"], text))
                if params["type"] in ("error", "warning", "assert"):
                    self.problems.append(f"console {params['type']}: {text}")
            elif method == "Runtime.exceptionThrown":
                details = params["exceptionDetails"]
                self.problems.append("exception: " + details.get("exception", {}).get("description", details["text"]))
            # (Chromium's own notes, such as a deprecation in SDL's audio, are warnings: not counted)
            elif method == "Log.entryAdded" and params["entry"]["level"] == "error":
                entry = params["entry"]
                self.problems.append(f"browser {entry['level']}: {entry['text']} ({entry.get('url', '')})")
        self.browser.events = [e for e in self.browser.events if e.get("sessionId") != self.session]

    def open(self, url):
        self.console.clear()
        self.call("Page.navigate", url=url)
        self.wait_for("location.href === " + json.dumps(url) + " && typeof Module === 'object'", 20, url)

    def evaluate(self, expression):
        result = self.call("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def wait_for(self, expression, timeout, what):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            value = self.evaluate(f"(() => {{ try {{ return {expression}; }} catch (e) {{ return undefined; }} }})()")
            if value:
                return value
            self.browser.pump(0.02)
            self.take_events()
        raise TimeoutError(f"{what}: not within {timeout} s")

    def wait_for_console(self, pattern, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for index, (_, text) in enumerate(self.console):
                if re.search(pattern, text):
                    return index
            self.browser.pump(0.05)
            self.take_events()
        raise TimeoutError(f"no console line like {pattern!r} within {timeout} s")

    def frames(self):
        return self.evaluate("Module.framesRendered || 0")

    def hold_at(self, frame):
        """Lets the game run until `frame` frames have been shown, then holds it there."""
        self.evaluate(f"Module.holdAtFrame = {frame}")
        self.wait_for(f"Module.framesRendered >= {frame}", 120, f"frame {frame}")
        shown = self.frames()
        if shown != frame:
            raise RuntimeError(f"held at frame {shown}, not {frame}")

    def release(self):
        self.evaluate("Module.holdAtFrame = undefined")

    def touch(self, kind, points):
        """A real touch event; points are (id, x, y) in CSS pixels."""
        self.call("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"id": i, "x": x, "y": y, "radiusX": 1, "radiusY": 1, "force": 1} for i, x, y in points])

    def mouse(self, kind, x, y, button="none"):
        """A real mouse event at (x, y) in CSS pixels: mouseMoved, mousePressed, mouseReleased."""
        self.call("Input.dispatchMouseEvent", type=kind, x=x, y=y, button=button,
                  buttons=1 if kind == "mousePressed" else 0, clickCount=0 if kind == "mouseMoved" else 1)

    def key(self, kind, name):
        """A real key event (keyDown or keyUp) of a key KEYS names."""
        self.call("Input.dispatchKeyEvent", type=kind, **KEYS[name])

    def screenshot(self, path):
        import base64
        data = self.call("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as file:
            file.write(base64.b64decode(data))


def frame_of(time_s, frame_time):
    """The frame whose clock first reaches `time_s`: where a timeline plays an event."""
    return max(1, math.ceil(time_s / frame_time - 1e-9))


def environment_without_display():
    environment = dict(os.environ)
    environment.pop("DISPLAY", None)
    environment.pop("WAYLAND_DISPLAY", None)
    return environment
