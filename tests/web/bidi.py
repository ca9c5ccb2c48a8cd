# SPDX-License-Identifier: GPL-3.0-or-later
"""Debian's Firefox ESR driven over WebDriver BiDi (its own remote agent, a WebSocket: no separate
driver), behind the few calls of a Selenium driver that the page's tests make: get, title,
execute_script, find_element(s), switch_to.active_element, a screenshot, and chains of real key
and pointer input. Selenium's key constants are the standard's key values, so they pass as they
are."""
import base64
import contextlib
import itertools
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket

FIREFOX = "/usr/bin/firefox-esr"

# A fresh profile that asks nothing and fetches nothing.
PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "browser.aboutwelcome.enabled": False,
    "intl.accept_languages": "bg",
    "remote.prefs.recommended": True,
}


class BiDiError(Exception):
    pass


class Element:
    """A node of the page, by the id BiDi shares for it."""

    def __init__(self, driver, ref):
        self.d = driver
        self.ref = ref

    def _call(self, body, *args):
        return self.d.execute_script(f"const el = arguments[0]; {body}", self, *args)

    def get_attribute(self, name):
        return self._call("""
            const name = arguments[1];
            const value = el[name];
            if (name in el && value !== null && typeof value !== "object" &&
                typeof value !== "function") {
              return typeof value === "boolean" ? (value ? "true" : null) : String(value);
            }
            return el.getAttribute(name);""", name)

    @property
    def text(self):
        return self._call("return el.checkVisibility() ? el.innerText.trim() : ''")

    def is_displayed(self):
        return self._call("return el.checkVisibility({ visibilityProperty: true })")

    def is_enabled(self):
        return self._call("return !el.disabled")

    @property
    def rect(self):
        return self._call("const r = el.getBoundingClientRect();"
                          "return { x: r.x, y: r.y, width: r.width, height: r.height }")

    @property
    def size(self):
        r = self.rect
        return {"width": round(r["width"]), "height": round(r["height"])}

    def find_element(self, by, value):
        return self.d._find(by, value, self, single=True)

    def click(self):
        self.d.execute_script("arguments[0].scrollIntoView({ block: 'nearest' })", self)
        Actions(self.d).move_to_element(self).click().perform()

    def send_keys(self, *keys):
        self.d.execute_script("arguments[0].focus()", self)
        Actions(self.d).send_keys(*keys).perform()


class Actions:
    """A chain of input, as Selenium's ActionChains: keys and a pointer, performed together."""

    def __init__(self, driver):
        self.d = driver
        self.keys = []
        self.pointer = []

    def _key(self, kind, value):
        self.keys.append({"type": kind, "value": value})
        self.pointer.append({"type": "pause", "duration": 0})
        return self

    def key_down(self, value):
        return self._key("keyDown", value)

    def key_up(self, value):
        return self._key("keyUp", value)

    def send_keys(self, *keys):
        for text in keys:
            for ch in text:
                self.key_down(ch).key_up(ch)
        return self

    def _point(self, action):
        self.pointer.append(action)
        self.keys.append({"type": "pause", "duration": 0})
        return self

    def move_to_element(self, element):
        return self._point({"type": "pointerMove", "x": 0, "y": 0, "origin": {
            "type": "element", "element": element.ref}})

    def move_to_element_with_offset(self, element, x, y):
        return self._point({"type": "pointerMove", "x": x, "y": y, "origin": {
            "type": "element", "element": element.ref}})

    def click(self):
        self._point({"type": "pointerDown", "button": 0})
        return self._point({"type": "pointerUp", "button": 0})

    def perform(self):
        self.d.command("input.performActions", {"context": self.d.context, "actions": [
            {"type": "key", "id": "keyboard", "actions": self.keys},
            {"type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
             "actions": self.pointer}]})


class SwitchTo:
    def __init__(self, driver):
        self.d = driver

    @property
    def active_element(self):
        return self.d.execute_script("return document.activeElement")


class FirefoxBiDi:
    """One Firefox, one tab, driven over BiDi."""

    def __init__(self, width, height, headless=True, keep_prompts=False):
        self.profile = tempfile.mkdtemp(prefix="quillot-firefox-")
        with open(os.path.join(self.profile, "user.js"), "w") as f:
            # Where no test looks at the question before leaving, the page asks none: Firefox
            # 140 leaves navigate waiting on it whatever the session was told to answer.
            prefs = dict(PREFS, **{"dom.disable_beforeunload": not keep_prompts})
            for name, value in prefs.items():
                f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        env = dict(os.environ, MOZ_HEADLESS_WIDTH=str(width), MOZ_HEADLESS_HEIGHT=str(height))
        if headless:
            env["MOZ_HEADLESS"] = "1"
        self.process = subprocess.Popen(
            [FIREFOX, *(["--headless"] if headless else []), "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", "--width", str(width), "--height", str(height)],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=env, text=True)
        address = self._address()
        # The agent refuses a handshake that names an origin.
        self.ws = websocket.create_connection(address + "/session", timeout=30,
                                              suppress_origin=True)
        self.ids = itertools.count(1)
        self.events = []
        # A question before the page is left is answered "leave", or kept open to be seen.
        self.command("session.new", {"capabilities": {"alwaysMatch": {
            "unhandledPromptBehavior": {"beforeUnload": "ignore" if keep_prompts else "accept"}}}})
        self.command("session.subscribe", {"events": ["browsingContext.userPromptOpened"]})
        tree = self.command("browsingContext.getTree", {})
        self.context = tree["contexts"][0]["context"]
        self.command("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": width, "height": height}})
        self.switch_to = SwitchTo(self)

    def _address(self):
        found = []

        def read():
            for line in self.process.stderr:
                match = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
                if match and not found:
                    found.append(match.group(1))
        threading.Thread(target=read, daemon=True).start()
        deadline = time.monotonic() + 60
        while not found:
            if time.monotonic() > deadline or self.process.poll() is not None:
                raise BiDiError("Firefox did not start its remote agent")
            time.sleep(0.05)
        return found[0]

    def command(self, method, params):
        id_ = next(self.ids)
        self.ws.send(json.dumps({"id": id_, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("type") == "event":
                self.events.append(message)
                continue
            if message.get("id") != id_:
                continue
            if message.get("type") == "error":
                raise BiDiError(f"{method}: {message.get('error')}: {message.get('message')}")
            return message["result"]

    # ---- what the tests call -----------------------------------------------------------------

    def prompt_opened(self):
        """The type of the question the page asked last ("beforeunload"), or None."""
        self.command("browsingContext.getTree", {"maxDepth": 0})  # takes in the events so far
        asked = [e["params"]["type"] for e in self.events
                 if e["method"] == "browsingContext.userPromptOpened"]
        return asked[-1] if asked else None

    def answer_prompt(self, leave):
        self.events.clear()
        self.command("browsingContext.handleUserPrompt", {"context": self.context,
                                                          "accept": leave})

    def window_count(self):
        """The browser's windows and tabs."""
        return len(self.command("browsingContext.getTree", {"maxDepth": 0})["contexts"])

    def get(self, url):
        self.command("browsingContext.navigate", {"context": self.context, "url": url,
                                                  "wait": "complete"})

    @property
    def title(self):
        return self.execute_script("return document.title")

    def execute_script(self, script, *args):
        result = self.command("script.callFunction", {
            "functionDeclaration": "function() {" + script + "\n}",
            "this": {"type": "undefined"},
            "arguments": [self._value(a) for a in args],
            "target": {"context": self.context}, "awaitPromise": False,
            "resultOwnership": "none", "serializationOptions": {"maxDomDepth": 0}})
        if result["type"] == "exception":
            raise BiDiError(result["exceptionDetails"]["text"])
        return self._python(result["result"])

    def find_element(self, by, value):
        return self._find(by, value, None, single=True)

    def find_elements(self, by, value):
        return self._find(by, value, None, single=False)

    def _find(self, by, value, within, single):
        selector = {"id": "#" + value, "class name": "." + value}.get(by, value)
        if by == "id":
            selector = f"[id='{value}']"
        found = self.execute_script(
            "const root = arguments[1] || document;"
            "return [...root.querySelectorAll(arguments[0])]", selector, within)
        if single:
            if not found:
                raise BiDiError(f"no element {by}={value}")
            return found[0]
        return found

    def set_window_size(self, width, height):
        self.command("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": width, "height": height}})

    def get_screenshot_as_png(self):
        data = self.command("browsingContext.captureScreenshot", {"context": self.context})
        return base64.b64decode(data["data"])

    def quit(self):
        with contextlib.suppress(Exception):
            self.command("session.end", {})
        with contextlib.suppress(Exception):
            self.ws.close()
        self.process.terminate()
        try:
            self.process.wait(20)
        except subprocess.TimeoutExpired:
            self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)

    def actions(self):
        return Actions(self)

    # ---- values across the wire --------------------------------------------------------------

    def _value(self, value):
        if isinstance(value, Element):
            return value.ref
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, (list, tuple)):
            return {"type": "array", "value": [self._value(v) for v in value]}
        raise TypeError(value)

    def _python(self, remote):
        kind = remote["type"]
        if kind in ("undefined", "null"):
            return None
        if kind in ("string", "boolean"):
            return remote["value"]
        if kind == "number":
            value = remote["value"]
            if isinstance(value, str):
                return float(value.replace("Infinity", "inf")) if value != "NaN" else float("nan")
            return value
        if kind in ("array", "nodelist", "htmlcollection", "set"):
            return [self._python(v) for v in remote.get("value", [])]
        if kind == "object":
            return {k if isinstance(k, str) else self._python(k): self._python(v)
                    for k, v in remote.get("value", [])}
        if kind == "node":
            return Element(self, {"sharedId": remote["sharedId"]})
        return remote.get("value")
