/* SPDX-License-Identifier: GPL-3.0-or-later */
// The page's script: draws what the game's screen layer (compiled to WebAssembly) says, and
// routes clicks and keys to it. It keeps no game state and decides nothing of its own.
"use strict";

const byId = (id) => document.getElementById(id);
let game = null;  // the module: the screen layer behind page_binding.cpp
let words = null;
let menuData = null;
let shown = {};  // what the page last drew, to draw only what changed
const shortcuts = new Map();  // key name -> [command, value]
const menuEntries = [];  // [element, command, value]
let openMenu = -1;

// ---- Drawing ----------------------------------------------------------------------------------

function place(element, rect) {
  const [left, top, width, height] = rect;
  const style = element.style;
  style.left = left + "px";
  style.top = top + "px";
  style.width = width + "px";
  style.height = height + "px";
}

function setText(element, text) {
  if (element.textContent !== text) element.textContent = text;
}

function setAttr(element, name, value) {
  if (element.getAttribute(name) !== value) element.setAttribute(name, value);
}

// A candy as the screen draws it: digit, face, ink, marks and place.
function drawCandyFace(element, candy) {
  place(element, candy.rect);
  setText(element.firstChild, candy.digit);
  if (element.style.backgroundColor !== candy.face) {
    element.style.backgroundColor = candy.face;
    element.style.color = candy.ink;
  }
  element.lastChild.hidden = !candy.picked;
  element.classList.toggle("cursor", candy.cursor);
  element.classList.toggle("step", candy.lastMoved);
}

function drawCandy(element, candy) {
  drawCandyFace(element, candy);
  setAttr(element, "aria-label", candy.name);
  setAttr(element, "aria-description", candy.description);
}

function makeCandyFace(id) {
  const candy = document.createElement("div");
  candy.id = id;
  candy.className = "candy";
  candy.append(document.createElement("span"));
  const pick = document.createElement("span");
  pick.className = "pick";
  candy.append(pick);
  return candy;
}

function makeCandy(index) {
  const candy = makeCandyFace("Label1_" + index);
  candy.setAttribute("role", "button");
  candy.addEventListener("click", () => act(() => game.clickCandy(index)));
  return candy;
}

function drawZoom(view) {
  const client = byId("ClientArea");
  // Folded on a small screen, the rules text and the status fields show only when asked for.
  const folded = view.folded && !unfolded;
  const area = view.folded && unfolded ? view.places.FullArea : view.places.ClientArea;
  place(client, [0, 0, area[2], area[3]]);
  client.style.position = "relative";
  client.style.left = client.style.top = "0";
  for (const [name, rect] of Object.entries(view.places)) {
    const element = byId(name);
    if (element && name !== "ClientArea" && name !== "Label1_0") place(element, rect);
  }
  byId("Text1").hidden = folded;
  byId("StatusBar").hidden = folded;
  const unfold = byId("Unfold");
  unfold.hidden = !view.folded;
  setAttr(unfold, "aria-expanded", String(unfolded));
  // Folded, the size list is one line that opens as a list of its own.
  const list = byId("List1_0");
  const lines = view.folded ? "1" : "12";
  if (list.getAttribute("size") !== lines) list.setAttribute("size", lines);
  const hint = byId("TurnHint");
  hint.hidden = !view.turn;
  document.body.style.fontSize = view.windowPoints + "pt";
  byId("Candies").style.fontSize = view.candyPoints + "pt";
  const scale = view.zoom / 100;
  for (const svg of document.querySelectorAll("button.play svg")) {
    svg.style.width = svg.getAttribute("width") * scale + "px";
    svg.style.height = svg.getAttribute("height") * scale + "px";
  }
  const width = area[2] + "px";
  for (const id of ["MenuBar", "ResultBar", "StatusBar", "TurnHint"]) byId(id).style.width = width;
  byId("ResultBar").style.boxSizing = byId("StatusBar").style.boxSizing = "border-box";
  // The panel keeps the height of two lines, so the page never changes size at a win.
  byId("ResultPanel").style.minHeight = `calc(2lh + 8px)`;
}

// What drawZoom draws from: the zoom, the layout and whether the folded rules are shown.
function layoutKey(view) {
  return `${view.zoom}:${view.folded}:${view.turn}:${unfolded}`;
}

function draw() {
  const view = JSON.parse(game.view());
  if (shown.layoutKey !== layoutKey(view)) drawZoom(view);
  view.layoutKey = layoutKey(view);
  const candies = byId("Candies");
  while (candies.children.length < view.candies.length) {
    candies.append(makeCandy(candies.children.length));
  }
  while (candies.children.length > view.candies.length) candies.lastChild.remove();
  view.candies.forEach((candy, i) => drawCandy(candies.children[i], candy));
  drawNumbers(view.numbers, view.places.CandyNumbers, view.numberPixels);

  const list = byId("List1_0");
  if (list.value !== String(view.size)) list.value = String(view.size);
  const count = byId("Text2");
  if (count.value !== view.count) count.value = view.count;
  const buttons = [0, 1, 2].map((i) => byId("Command1_" + i));
  // A play button about to be disabled hands the focus to the size list.
  if (!view.playEnabled && buttons.includes(document.activeElement)) list.focus();
  for (const button of buttons) button.disabled = !view.playEnabled;

  setText(byId("MovesField"), view.moves);
  setAttr(byId("MovesField"), "aria-label", view.moves);
  const distance = byId("DistanceField");
  distance.hidden = view.distance === null;
  if (view.distance !== null) setText(distance, view.distance);

  drawPanel(view.panel);
  drawStates(view.states);
  if (byId("Review").open && !reviewHandedIn) drawReview();
  shown = view;
  drawPresentation();
  return view;
}

// The candies' numbers, 1 to N, under the row, as the screen places them.
function drawNumbers(rects, origin, size) {
  const band = byId("CandyNumbers");
  const key = JSON.stringify(rects);
  if (band.dataset.drawn === key) return;
  band.dataset.drawn = key;
  band.replaceChildren(...rects.map((rect, i) => makeNumber(i, rect, origin, size)));
}

function makeNumber(i, [x, y, width, height], [left, top], size) {
  const number = document.createElement("span");
  number.className = "number";
  number.textContent = String(i + 1);
  place(number, [x - left, y - top, width, height]);
  number.style.fontSize = size + "px";
  number.style.lineHeight = height + "px";
  return number;
}

function drawPanel(panel) {
  const text = byId("ResultText");
  const won = panel.won && !(shown.panel && shown.panel.won);
  const headline = byId("ResultHeadline");
  setText(headline, panel.headline);
  headline.hidden = panel.headline === "";
  setText(byId("ResultCode"), panel.code);
  setText(text, panel.text);
  const name = panel.whole === "" ? words.Result : panel.whole;
  setAttr(text, "aria-label", name);
  setAttr(byId("ResultPanel"), "aria-label", name);
  byId("ResultPanel").classList.toggle("won", panel.won);
  const actions = byId("ResultActions");
  actions.hidden = panel.buttons.length === 0;
  // The row's code stands among the buttons and is shown whenever it has a text.
  for (const button of actions.querySelectorAll("button")) {
    button.hidden = !panel.buttons.includes(Number(button.dataset.command));
  }
  // The win is announced to screen readers once, as the desktop raises an alert.
  if (won) setText(byId("Announce"), panel.whole);
  if (!panel.won) setText(byId("Announce"), "");
}

function drawStates(states) {
  const byCommand = new Map(states.map(([c, v, e, k, s]) => [c + ":" + v, [e, k, s]]));
  for (const [element, command, value, checkable] of menuEntries) {
    const [enabled, checked, visible] = byCommand.get(command + ":" + value) || [true, false, true];
    setAttr(element, "aria-disabled", String(!enabled));
    if (checkable) setAttr(element, "aria-checked", String(checked));
    element.hidden = !visible;
  }
  // A line parts two groups of entries shown: none stands at a menu's end or beside another.
  for (const menu of document.querySelectorAll("#MenuBar .menu")) {
    let before = false;
    let line = null;
    for (const entry of menu.children) {
      if (entry.getAttribute("role") === "separator") {
        entry.hidden = true;
        if (before) line = entry;
        before = false;
      } else if (!entry.hidden) {
        if (line) line.hidden = false;
        line = null;
        before = true;
      }
    }
  }
}

// ---- Acting -----------------------------------------------------------------------------------

// Runs an action of the player, then draws what the screen says and asks for the solver's parts.
// An action that waits for a part is held by the screen, which runs it when the part arrives.
function act(action) {
  const effect = action();
  const view = draw();
  wantParts(view);
  return effect;
}

function run(command, value = 0) {
  // The zoom steps offered are those that fit the page's room.
  measureRoom();
  doEffect(act(() => game.run(command, value)));
}

function press(index) {
  act(() => game.clickButton(index));
}

// ---- Fitting the viewport -------------------------------------------------------------------

let unfolded = false;  // on a small screen: the rules text and the status fields shown
let baseRatio = 1;  // the device's pixel ratio at load; another one means the browser zoomed

// Tells the screen the viewport and the bars around the client area, as tall as drawn now.
function measureRoom() {
  const whole = byId("Quillot").getBoundingClientRect().height;
  let bars = whole - byId("ClientArea").getBoundingClientRect().height;
  if (shown.folded && unfolded) bars -= byId("StatusBar").getBoundingClientRect().height;
  const root = document.documentElement;
  game.setRoom(root.clientWidth, root.clientHeight, Math.ceil(bars), shown.zoom || 100);
}

// Fits the game to the viewport again: the bars are measured at the zoom drawn, so a second
// round takes them at the new one.
function refit() {
  for (let round = 0; round < 4; round++) {
    const before = shown.layoutKey;
    measureRoom();
    draw();
    if (shown.layoutKey === before) return;
  }
}

function browserZoomed() {
  return Math.abs(window.devicePixelRatio - baseRatio) > 0.001 ||
         (window.visualViewport !== undefined && window.visualViewport !== null &&
          window.visualViewport.scale > 1.001);
}

// The zoom keys are the page's while it can step; at its largest or smallest, and whenever the
// browser itself has zoomed, they are the browser's.
function zoomKeyIsTheBrowsers(name) {
  const steps = {"Ctrl++": "canZoomIn", "Ctrl+=": "canZoomIn", "Ctrl+-": "canZoomOut", "Ctrl+0": null};
  if (!(name in steps)) return false;
  if (browserZoomed()) return true;
  if (steps[name] === null) return false;
  // The room as the page stands now: the bars measured at the zoom on show.
  measureRoom();
  draw();
  return !shown[steps[name]];
}

function setUpFitting() {
  baseRatio = window.devicePixelRatio || 1;
  window.addEventListener("resize", refit);
  window.addEventListener("orientationchange", refit);
  document.addEventListener("fullscreenchange", () => {
    game.setFullScreen(document.fullscreenElement !== null);
    refit();
  });
  const unfold = byId("Unfold");
  unfold.textContent = words.Unfold;
  unfold.addEventListener("click", () => {
    unfolded = !unfolded;
    draw();
  });
  setText(byId("TurnHint"), words.TurnThePhone);
}

// The screen has just entered or left full screen; the browser follows, or the screen leaves
// again when the browser refuses.
function toggleFullScreen() {
  const root = document.documentElement;
  if (document.fullscreenElement) {
    document.exitFullscreen();
  } else if (root.requestFullscreen) {
    root.requestFullscreen().catch(() => {
      game.setFullScreen(false);
      refit();
    });
  } else {
    game.setFullScreen(false);
  }
  refit();
}

function doEffect(effect) {
  switch (effect) {
    case "OpenRowDialog": return openRowDialog();
    case "CopyRow": return copyText(shown.row);
    case "OpenReview": return openReview();
    case "OpenStatistics": return openText(words.StatisticsTitle, game.statistics());
    case "OpenRules": return openText(words.RulesTitle, words.RulesHelp);
    case "OpenSolverPage": return openText(words.SolverTitle, words.HowTheSolverWorks);
    case "OpenAbout": return openText(words.AboutTitle, words.AboutVersion + "\n\n" + words.AboutText);
    case "OpenMenu": return showMenu(0, true);
    case "ShowCode": return openCode();
    case "CopyGame": return copyText(game.gameText());
    case "OpenGameDialog": return openGameDialog();
    case "OpenWorksheet": return openWorksheetDialog();
    case "Presentation": return showPresentation();
    case "FullScreen": return toggleFullScreen();
    default: return undefined;
  }
}

function copyText(text) {
  if (navigator.clipboard && window.isSecureContext) {
    navigator.clipboard.writeText(text).catch(() => copyByCommand(text));
  } else {
    copyByCommand(text);
  }
}

function copyByCommand(text) {
  const box = document.createElement("textarea");
  box.value = text;
  box.className = "unseen";
  document.body.append(box);
  box.select();
  document.execCommand("copy");
  box.remove();
  byId("List1_0").focus();
}

// ---- The solver's parts, made in workers --------------------------------------------------------

const workers = [];
const inFlight = new Set();
let wanted = [];
let workerUrl = null;

// The parts made before any other: the one a deal by difficulty waits for and the row's own.
let urgent = [];

// force: asked again for the parts an opened game or a worksheet waits for.
function wantParts(view, force = false) {
  const key = view.row + ":" + view.waitsFor;
  if (key === shown.partsFor && !force) return;
  shown.partsFor = key;
  const parts = JSON.parse(game.partsWanted());
  urgent = parts.filter((part) => part[2]).map(([n, k]) => n + ":" + k);
  wanted = parts.filter(([n, k]) => !game.partReady(n, k)).map(([n, k]) => [n, k]);
  dispatch();
}

function poolSize() {
  return Math.max(1, Math.min(4, (navigator.hardwareConcurrency || 2) - 1));
}

function dispatch() {
  for (;;) {
    // The urgent parts are made alone, so that the first hint and a deal come soonest; then the
    // rest of the size, for the rows to come.
    const waiting = (key) => inFlight.has(key) && !game.partReady(...key.split(":").map(Number));
    const part = wanted.find(([n, k]) => !inFlight.has(n + ":" + k) && !game.partReady(n, k));
    if (!part) {
      endIdleWorkers();
      return;
    }
    if (!urgent.includes(part.join(":")) && urgent.some(waiting)) return;
    let worker = workers.find((w) => !w.busy);
    if (!worker) {
      if (workers.length >= poolSize()) return;
      worker = startWorker();
    }
    worker.busy = true;
    inFlight.add(part.join(":"));
    worker.thread.postMessage(part);
  }
}

// A worker keeps the memory its largest part took; with nothing left to make, the idle ones end,
// and new ones start when a row wants parts again.
function endIdleWorkers() {
  for (let i = workers.length - 1; i >= 0; i--) {
    if (workers[i].busy) continue;
    workers[i].thread.terminate();
    workers.splice(i, 1);
  }
}

function startWorker() {
  if (!workerUrl) {
    const text = byId("QuillotModuleScript").textContent + "\n" +
                 byId("QuillotWorkerScript").textContent;
    workerUrl = URL.createObjectURL(new Blob([text], { type: "text/javascript" }));
  }
  const worker = { thread: new Worker(workerUrl), busy: false };
  worker.thread.onmessage = ({ data }) => {
    worker.busy = false;
    inFlight.delete(data.n + ":" + data.k);
    game.installPart(data.n, data.k, data.bytes);
    partArrived();
    dispatch();
  };
  workers.push(worker);
  return worker;
}

// An opened game or a worksheet that waits for the solver's parts, tried again as they come.
let lessonPending = null;

function partArrived() {
  if (lessonPending) {
    const again = lessonPending;
    lessonPending = null;
    again();
  }
  if (!shown.waiting) {
    draw();
    return;
  }
  doEffect(act(() => game.resume()));
}

// ---- Menus and keys ---------------------------------------------------------------------------

function withAccess(element, text) {
  // The words with the access letter underlined, as the desktop shows them.
  const at = text.indexOf("&");
  if (at < 0 || at + 1 >= text.length) {
    element.append(text);
    return;
  }
  element.append(text.slice(0, at));
  const letter = document.createElement("span");
  letter.className = "access";
  letter.textContent = text[at + 1];
  element.append(letter, text.slice(at + 2));
}

// A menu's list of entries, hidden until it opens: a menu of the bar's or a submenu.
function makeMenu(menu, menuIndex) {
  const list = document.createElement("div");
  list.className = "menu";
  list.id = menu.objectName;
  list.setAttribute("role", "menu");
  list.setAttribute("aria-label", menu.plain);
  list.hidden = true;
  buildMenuItems(list, menu.items, menuIndex);
  return list;
}

function buildMenuItems(container, items, menuIndex) {
  for (const item of items) {
    if (item.kind === 1) {
      const line = document.createElement("div");
      line.className = "separator";
      line.setAttribute("role", "separator");
      container.append(line);
      continue;
    }
    const entry = document.createElement("div");
    entry.tabIndex = -1;
    entry.dataset.access = item.access;
    const words = document.createElement("span");
    withAccess(words, item.text);
    entry.append(words);
    if (item.kind === 2) {
      entry.setAttribute("role", "menuitem");
      entry.setAttribute("aria-haspopup", "menu");
      entry.setAttribute("aria-label", item.plain);
      const arrow = document.createElement("span");
      arrow.textContent = "▸";
      entry.append(arrow);
      const sub = makeMenu(item, menuIndex);
      entry.append(sub);
      entry.addEventListener("click", (event) => {
        if (event.target.closest(".menu") === sub) return;
        openSubmenu(entry, true);
      });
      entry.addEventListener("mouseenter", () => openSubmenu(entry, false));
      container.append(entry);
      continue;
    }
    entry.setAttribute("role", item.checkable ? "menuitemcheckbox" : "menuitem");
    entry.setAttribute("aria-label", item.plain);
    if (item.keys.length > 0) {
      const key = document.createElement("span");
      key.className = "key";
      key.textContent = item.keys[0];
      entry.append(key);
      entry.setAttribute("aria-keyshortcuts", item.keys.join(" "));
      for (const name of item.keys) shortcuts.set(name, [item.command, item.value]);
    }
    entry.addEventListener("click", (event) => {
      event.stopPropagation();
      choose(entry, item.command, item.value);
    });
    entry.addEventListener("mouseenter", () => entry.focus());
    menuEntries.push([entry, item.command, item.value, item.checkable]);
    container.append(entry);
  }
}

function choose(entry, command, value) {
  if (entry.getAttribute("aria-disabled") === "true") return;
  closeMenus();
  run(command, value);
}

function buildMenus() {
  const bar = byId("MenuBar");
  bar.setAttribute("aria-label", words.MenuBar);
  menuData.menus.forEach((menu, index) => {
    const title = document.createElement("button");
    title.type = "button";
    title.className = "menu-title";
    title.setAttribute("role", "menuitem");
    title.setAttribute("aria-haspopup", "menu");
    title.setAttribute("aria-expanded", "false");
    title.setAttribute("aria-label", menu.plain);
    title.dataset.access = menu.access;
    title.tabIndex = -1;
    withAccess(title, menu.text);
    const list = makeMenu(menu, index);
    title.append(list);
    title.addEventListener("click", (event) => {
      if (event.target.closest(".menu")) return;
      if (openMenu === index) closeMenus(); else showMenu(index, false);
    });
    title.addEventListener("mouseenter", () => {
      if (openMenu >= 0 && openMenu !== index) showMenu(index, false);
    });
    bar.append(title);
  });
  for (const item of menuData.extra) {
    for (const name of item.keys) shortcuts.set(name, [item.command, item.value]);
  }
  document.addEventListener("mousedown", (event) => {
    if (openMenu >= 0 && !event.target.closest("#MenuBar")) closeMenus();
  });
}

function titles() {
  return [...byId("MenuBar").querySelectorAll(":scope > .menu-title")];
}

function visibleEntries(menu) {
  return [...menu.children].filter((e) => e.tabIndex === -1 && !e.hidden &&
                                          e.getAttribute("role") !== "separator");
}

function showMenu(index, focusFirst) {
  closeMenus();
  const title = titles()[index];
  openMenu = index;
  title.setAttribute("aria-expanded", "true");
  const menu = title.querySelector(".menu");
  menu.hidden = false;
  menu.style.left = "0";
  menu.style.top = title.offsetHeight + "px";
  const first = visibleEntries(menu)[0];
  if (focusFirst && first) first.focus(); else title.focus();
}

function openSubmenu(entry, focusFirst) {
  const sub = entry.querySelector(".menu");
  for (const other of entry.parentElement.querySelectorAll(":scope > [aria-haspopup] > .menu")) {
    if (other !== sub) other.hidden = true;
  }
  sub.hidden = false;
  sub.style.left = entry.offsetWidth - 4 + "px";
  sub.style.top = "0";
  entry.classList.add("open");
  entry.setAttribute("aria-expanded", "true");
  if (focusFirst) visibleEntries(sub)[0].focus();
}

function closeMenus() {
  if (openMenu < 0) return;
  for (const title of titles()) {
    title.setAttribute("aria-expanded", "false");
    for (const menu of title.querySelectorAll(".menu")) menu.hidden = true;
    for (const entry of title.querySelectorAll(".open")) {
      entry.classList.remove("open");
      entry.setAttribute("aria-expanded", "false");
    }
  }
  openMenu = -1;
  const list = byId("List1_0");
  if (document.activeElement === document.body || document.activeElement.closest("#MenuBar")) {
    list.focus();
  }
}

// Keys inside an open menu: the arrows move, Enter chooses, Escape closes, a letter chooses the
// entry it marks.
function menuKey(event) {
  const focused = document.activeElement;
  const menu = focused.closest(".menu") || titles()[openMenu].querySelector(".menu");
  const entries = visibleEntries(menu);
  const at = entries.indexOf(focused);
  const step = (d) => entries[(at + d + entries.length) % entries.length].focus();
  const parentEntry = menu.parentElement.closest("[role=menuitem][aria-haspopup]");
  const inSubmenu = parentEntry && parentEntry.closest(".menu");
  switch (event.key) {
    case "ArrowDown": step(1); break;
    case "ArrowUp": step(at < 0 ? 0 : -1); break;
    case "ArrowRight":
      if (focused.getAttribute("aria-haspopup") && focused.closest(".menu")) openSubmenu(focused, true);
      else showMenu((openMenu + 1) % titles().length, true);
      break;
    case "ArrowLeft":
      if (inSubmenu) {
        menu.hidden = true;
        parentEntry.classList.remove("open");
        parentEntry.focus();
      } else {
        showMenu((openMenu + titles().length - 1) % titles().length, true);
      }
      break;
    case "Escape": case "F10": case "Alt": closeMenus(); break;
    case "Enter": case " ":
      if (focused.closest(".menu")) focused.click(); else showMenu(openMenu, true);
      break;
    default: {
      if (event.key.length !== 1) return;
      const letter = accessLetter(event);
      const entry = entries.find((e) => e.dataset.access === letter);
      if (!entry) return;
      entry.click();
    }
  }
  event.preventDefault();
  event.stopPropagation();
}

// The signs that name shortcuts, by the place of their key.
const signAt = { Period: ".", Comma: ",", Minus: "-", Equal: "=" };

// Whether a key gave a character of the Latin layout's (a Latin letter, a digit or a sign).
const latinKey = (key) => key.length === 1 && key.charCodeAt(0) < 0x80;

// The key as the menus name it: "Ctrl+Shift+Z", "Alt+Left", "F2", "H", "Ctrl++". A key that gave
// no Latin character (the Cyrillic layout is on) is named by its place on the keyboard too.
function keyNames(event) {
  const names = { ArrowLeft: "Left", ArrowRight: "Right", ArrowUp: "Up", ArrowDown: "Down",
                  Enter: "Enter", " ": "Space", Escape: "Esc" };
  let key = names[event.key] || (event.key.length === 1 ? event.key.toUpperCase() : event.key);
  if (event.code === "NumpadAdd") key = "+";
  if (event.code === "NumpadSubtract") key = "-";
  const symbol = key.length === 1 && !/[A-Z0-9]/.test(key);
  const mods = (shift) => (event.ctrlKey ? "Ctrl+" : "") + (event.altKey ? "Alt+" : "") +
                          (shift && event.shiftKey ? "Shift+" : "");
  // Shift makes the symbol itself ("+" on "="), so a symbol's name leaves it out.
  const result = [mods(!symbol) + key];
  if (event.key.length === 1 && !latinKey(event.key)) {
    const letter = menuData.latin[event.code];
    const other = signAt[event.code] || (/^Digit/.test(event.code) ? event.code.slice(5) : null);
    if (letter) result.push(mods(true) + letter);
    else if (other && (event.ctrlKey || event.altKey)) result.push(mods(true) + other);
  } else if (/^Digit|^Key/.test(event.code) && (event.ctrlKey || event.altKey)) {
    // Letters and digits by their place, when Ctrl or Alt changed what they give.
    result.push(mods(true) + event.code.replace(/^Digit|^Key/, ""));
  }
  return result;
}

// The access letter a key stands for: the Cyrillic letter it gives, or with the Latin layout on,
// the one at its place in the Bulgarian layout.
function accessLetter(event) {
  const key = event.key.toLowerCase();
  return latinKey(key) ? menuData.cyrillic[event.code] || key : key;
}

function textBoxHasSelection(element) {
  return (element.id === "Text1" || element.id === "Text2") &&
         element.selectionStart !== element.selectionEnd;
}

// The editing keys a text box keeps for itself while a window is open.
const EditingKeys = /^Ctrl\+(Shift\+)?([ZYCXVA]|Left|Right)$/;

// While a window is open over the game, the page's keys are its own: none reaches the browser
// (Ctrl+R there would reload the page and lose the game) and none acts on the game beneath. A
// text box keeps its typing and editing keys; Escape closes the window.
function windowKey(event) {
  const names = keyNames(event);
  if (!names.some((name) => shortcuts.has(name))) return;
  const target = event.target;
  const box = target.matches && target.matches("input, textarea");
  if (box && ((!event.ctrlKey && !event.altKey && event.key.length === 1) || EditingKeys.test(names[0]))) {
    return;
  }
  event.preventDefault();
}

function onKey(event) {
  if (document.querySelector("dialog[open]")) {
    windowKey(event);
    return;
  }
  if (shown.presenting && openMenu < 0 && presentationKey(event)) return;
  if (openMenu >= 0) {
    menuKey(event);
    return;
  }
  const target = event.target;
  if (event.key === "Alt" || event.key === "Control" || event.key === "Shift") return;
  if (event.altKey && !event.ctrlKey && event.key.length === 1) {
    const letter = accessLetter(event);
    const index = titles().findIndex((t) => t.dataset.access === letter);
    if (index >= 0) {
      showMenu(index, true);
      event.preventDefault();
      return;
    }
  }
  for (const name of keyNames(event)) {
    const shortcut = shortcuts.get(name);
    if (!shortcut) continue;
    // In a text box with a selection, Ctrl+C copies the selection.
    if (name === "Ctrl+C" && textBoxHasSelection(target)) return;
    if (zoomKeyIsTheBrowsers(name)) return;
    event.preventDefault();
    run(shortcut[0], shortcut[1]);
    return;
  }
  // The size list chooses by its own keys only: typed digits choose nothing.
  if (target.id === "List1_0" && event.key.length === 1 && !event.ctrlKey) event.preventDefault();
}

// ---- The typed row ----------------------------------------------------------------------------

const PieceSize = 1 << 20;

// Reads a text in pieces, a piece per task, so the page answers while a long paste is read.
// The text with each unpaired UTF-16 surrogate as U+FFFD, as the box's own UTF-8 counts it:
// handed on as it is, a lone surrogate would be joined with the character after it.
function wellFormed(text) {
  return text.replace(/[\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF]/g,
                      "\uFFFD");
}

function readRow(text) {
  return new Promise((resolve) => {
    const reader = new game.RowReader();
    let at = 0;
    const next = () => {
      let end = Math.min(text.length, at + PieceSize);
      // A pair of surrogates stays in one piece.
      const last = text.charCodeAt(end - 1);
      if (end < text.length && last >= 0xd800 && last <= 0xdbff) end += 1;
      reader.read(wellFormed(text.slice(at, end)));
      at = end;
      if (at < text.length && !reader.decided()) {
        setTimeout(next, 0);
        return;
      }
      const row = reader.finish();
      const answer = { row, message: reader.message(), offset: reader.offset() };
      reader.delete();
      resolve(answer);
    };
    next();
  });
}

// A dialog's message line: its text, hidden while there is none.
function showMessage(id, message) {
  const box = byId(id);
  box.textContent = message;
  box.hidden = message === "";
}

// Opens a window over the game, modal, remembering where the focus was: closing it (by its
// button or Escape) gives the focus back there.
function showWindow(dialog) {
  if (dialog.open) return;
  dialog.focusBefore = document.activeElement;
  dialog.showModal();
}

// The window shown at its top, with the focus on one of its controls. WebKit brings the focused
// control into sight at its next layout, so the top is set again at the next frame.
function focusWindow(dialog, control) {
  control.focus({ preventScroll: true });
  dialog.scrollTop = 0;
  requestAnimationFrame(() => { dialog.scrollTop = 0; });
}

function setUpWindows() {
  for (const dialog of document.querySelectorAll("dialog")) {
    dialog.addEventListener("close", () => {
      const back = dialog.focusBefore;
      dialog.focusBefore = null;
      const usable = back && back.isConnected && back !== document.body && !back.disabled &&
                     !back.closest("[hidden]");
      (usable ? back : byId("List1_0")).focus({ preventScroll: true });
    });
  }
}

function openRowDialog() {
  const dialog = byId("RowDialog");
  byId("RowText").value = "";
  showMessage("RowMessage", "");
  showWindow(dialog);
  focusWindow(dialog, byId("RowText"));
}

function setUpRowDialog() {
  setText(byId("RowDialogTitle"), words.RowDialogTitle);
  withAccess(byId("RowPrompt"), words.RowPrompt);
  const box = byId("RowText");
  box.placeholder = words.RowExample;
  box.setAttribute("aria-label", words.RowBox);
  setText(byId("RowConfirm"), words.RowConfirm);
  setText(byId("RowCancel"), words.Cancel);
  byId("RowCancel").addEventListener("click", () => byId("RowDialog").close());
  box.addEventListener("input", () => showMessage("RowMessage", ""));
  // A paste too long for the box is judged whole and never enters it.
  box.addEventListener("paste", (event) => {
    const text = event.clipboardData.getData("text/plain");
    const room = box.maxLength - box.value.length + (box.selectionEnd - box.selectionStart);
    if (text.length <= room) return;
    event.preventDefault();
    readRow(text).then(({ row, message }) => {
      if (message !== "") {
        showMessage("RowMessage", message);
        return;
      }
      box.value = row;
    });
  });
  byId("RowForm").addEventListener("submit", (event) => {
    event.preventDefault();
    readRow(box.value).then(({ row, message, offset }) => {
      if (message !== "") {
        showMessage("RowMessage", message);
        box.focus();
        // The offending character selected; the box counts UTF-16 units, the reader bytes.
        const start = new TextDecoder().decode(new TextEncoder().encode(box.value).slice(0, offset)).length;
        const code = box.value.codePointAt(start);
        box.setSelectionRange(start, start + (code > 0xffff ? 2 : 1));
        return;
      }
      byId("RowDialog").close();
      act(() => game.typeRow(row));
    });
  });
}

// ---- Windows: the review, the help pages, the statistics ----------------------------------------

let review = null;  // what game.review() said last: the summary, the sizes, the step chosen

// The review shows the game on show, or the game opened last from its line.
let reviewHandedIn = false;

function openReview(handedIn = false) {
  reviewHandedIn = handedIn;
  const dialog = byId("Review");
  showWindow(dialog);
  drawReview();
  focusWindow(dialog, byId("ReviewList"));
}

// Reads the game again into the review, which keeps or moves the step chosen, and draws it.
function drawReview() {
  review = JSON.parse(game.review(reviewHandedIn));
  const dialog = byId("Review");
  dialog.style.width = review.width + "px";
  dialog.style.fontSize = review.points + "pt";
  byId("ReviewChart").style.height = review.chartHeight + "px";
  byId("ReviewList").style.height = review.listHeight + "px";
  const strip = byId("ReviewRow");
  strip.style.width = review.stripWidth + "px";
  strip.style.height = review.stripHeight + "px";
  strip.style.fontSize = review.candyPoints + "pt";
  setText(byId("ReviewSummary"), review.summary);
  setText(byId("ReviewCode"), review.code);
  setText(byId("ReviewTitle"), review.title);
  byId("Review").setAttribute("aria-label", review.title);
  // The list draws only the rows in sight, so that a game of thousands of presses opens as fast
  // as a short one.
  byId("ReviewSpacer").style.height = review.steps * review.rowHeight + "px";
  showChosen();
}

function drawReviewRows() {
  const list = byId("ReviewList");
  const height = review.rowHeight;
  const first = Math.max(0, Math.floor(list.scrollTop / height) - 2);
  const last = Math.min(review.steps, first + Math.ceil(list.clientHeight / height) + 4);
  byId("ReviewRows").innerHTML = JSON.parse(game.reviewRows(first, last)).map((row, i) => {
    const step = first + i;
    return `<div role="option" id="ReviewStep_${step}" data-kind="${row.kind}" style="` +
           `top:${step * height}px;height:${height}px;line-height:${height}px;color:${row.ink};` +
           `font-style:${row.italic ? "italic" : "normal"};font-weight:${row.bold ? "bold" : "normal"}" ` +
           `aria-setsize="${review.steps}" aria-posinset="${step + 1}" ` +
           `aria-selected="${step === review.chosen}">${escapeHtml(row.text)}</div>`;
  }).join("");
}

function escapeHtml(text) {
  return text.replace(/[&<>"]/g, (c) => ({ "&": "&amp;", "<": "&lt;", ">": "&gt;", '"': "&quot;" })[c]);
}

function chooseStep(step) {
  if (!review || !game.reviewChoose(step)) return;
  review.chosen = step;
  showChosen();
}

// The chosen step in sight in the list, its row in the strip and its line on the chart.
function showChosen() {
  const list = byId("ReviewList");
  const step = review.chosen;
  const top = step * review.rowHeight;
  if (top < list.scrollTop || top + review.rowHeight > list.scrollTop + list.clientHeight) {
    list.scrollTop = top - list.clientHeight / 2;
  }
  drawReviewRows();
  list.setAttribute("aria-activedescendant", "ReviewStep_" + step);
  const at = JSON.parse(game.reviewStrip());
  setText(byId("ReviewRowCaption"), at.caption);
  const strip = byId("ReviewRow");
  strip.setAttribute("aria-description", at.row);
  const candies = at.candies.map((view, i) => {
    const candy = makeCandyFace("ReviewCandy_" + i);
    drawCandyFace(candy, view);
    candy.setAttribute("aria-label", view.digit);
    return candy;
  });
  const numbers = at.numbers.map((rect, i) => makeNumber(i, rect, [0, 0], at.numberPixels));
  strip.replaceChildren(...candies, ...numbers);
  drawChart();
}

// The chart as the review lays it out for the canvas's size: its shapes painted in order.
function drawChart() {
  const canvas = byId("ReviewChart");
  const ratio = window.devicePixelRatio || 1;
  const width = canvas.clientWidth;
  const height = canvas.clientHeight;
  const chart = JSON.parse(game.reviewChart(width, height, ratio));
  canvas.width = Math.round(width * ratio);
  canvas.height = Math.round(height * ratio);
  const g = canvas.getContext("2d");
  g.setTransform(ratio, 0, 0, ratio, 0, 0);
  g.fillStyle = chart.background;
  g.fillRect(0, 0, width, height);
  g.lineCap = g.lineJoin = "round";
  // The body's font family, read once: reading it forces the page's style to be worked out.
  chartFamily = chartFamily || getComputedStyle(document.body).fontFamily;
  for (const shape of chart.shapes) paintShape(g, shape);
  canvas.setAttribute("aria-label", words.ChartName);
  canvas.setAttribute("aria-description", chart.description);
  canvas.dataset.shapes = String(chart.shapes.length);
  shownChart = chart;
}

let chartFamily = null;
let shownChart = null;  // the shapes painted last, for the page's tests

function paintShape(g, shape) {
  const p = shape.points;
  g.strokeStyle = g.fillStyle = shape.colour;
  g.lineWidth = shape.width;
  g.setLineDash(shape.dashed ? [3 * shape.width, 2 * shape.width] : []);
  switch (shape.kind) {
    case "line":
      g.beginPath();
      for (let i = 0; i < p.length; i += 2) (i === 0 ? g.moveTo : g.lineTo).call(g, p[i], p[i + 1]);
      g.stroke();
      return;
    case "bars":
      for (const [x, y, w, h] of shape.boxes) g.fillRect(x, y, w, h);
      return;
    case "mark":
      g.beginPath();
      for (let i = 0; i < p.length; i += 2) {
        g.moveTo(p[i] + shape.radius, p[i + 1]);
        g.arc(p[i], p[i + 1], shape.radius, 0, 2 * Math.PI);
      }
      g.fill();
      return;
    case "ring":
      g.beginPath();
      g.arc(p[0], p[1], shape.radius, 0, 2 * Math.PI);
      g.stroke();
      return;
    case "polygon":
      g.beginPath();
      for (let i = 0; i < p.length; i += 2) (i === 0 ? g.moveTo : g.lineTo).call(g, p[i], p[i + 1]);
      g.closePath();
      g.fill();
      return;
    case "text":
      g.font = shape.size + "px " + chartFamily;
      g.fillText(shape.text, p[0], p[1]);
      return;
    default:
      return;
  }
}

const ReviewKeys = { ArrowUp: 0, ArrowDown: 1, PageUp: 2, PageDown: 3, Home: 4, End: 5 };
const ChartKeys = { ArrowLeft: 0, ArrowRight: 1, PageUp: 2, PageDown: 3, Home: 4, End: 5 };

function setUpReview() {
  setText(byId("ReviewTitle"), words.ReviewTitle);
  setText(byId("ReviewHelp"), words.ReviewHelp);
  setText(byId("ReviewClose"), words.Close);
  byId("Review").setAttribute("aria-label", words.ReviewTitle);
  byId("ReviewRow").setAttribute("aria-label", words.ReviewRow);
  const list = byId("ReviewList");
  list.setAttribute("aria-label", words.ReviewList);
  list.addEventListener("scroll", () => drawReviewRows());
  list.addEventListener("click", (event) => {
    const option = event.target.closest("[role=option]");
    if (option) chooseStep(Number(option.id.slice("ReviewStep_".length)));
  });
  list.addEventListener("keydown", (event) => {
    if (!(event.key in ReviewKeys)) return;
    const page = Math.max(1, Math.floor(list.clientHeight / review.rowHeight) - 1);
    chooseStep(game.reviewStepAfter(ReviewKeys[event.key], page));
    event.preventDefault();
  });
  const chart = byId("ReviewChart");
  chart.addEventListener("click", (event) => {
    const x = event.clientX - chart.getBoundingClientRect().left;
    chooseStep(game.reviewStepAt(x, chart.clientWidth, chart.clientHeight));
  });
  chart.addEventListener("keydown", (event) => {
    if (!(event.key in ChartKeys)) return;
    chooseStep(game.reviewStepAfter(ChartKeys[event.key], 0));
    event.preventDefault();
  });
  byId("ReviewClose").addEventListener("click", () => byId("Review").close());
}

function openText(title, text) {
  const dialog = byId("TextDialog");
  setText(byId("TextDialogTitle"), title);
  dialog.setAttribute("aria-label", title);
  const box = byId("TextDialogText");
  box.value = text;
  box.setAttribute("aria-label", title);
  showWindow(dialog);
  focusWindow(dialog, byId("TextDialogClose"));
  // From its first line: some engines keep a box's new text scrolled to its end.
  box.setSelectionRange(0, 0);
  box.scrollTop = 0;
}

// ---- A lesson: the row's code, a game handed in, the worksheet, the presentation ----------------

function openCode() {
  const dialog = byId("CodeWindow");
  setText(byId("CodeText"), shown.startCode);
  byId("CodeText").setAttribute("aria-label", words.CodeCaption + ": " + shown.startCode);
  showWindow(dialog);
  focusWindow(dialog, byId("CodeClose"));
}

function openGameDialog() {
  byId("GameLineBox").value = "";
  showMessage("GameLineMessage", "");
  showWindow(byId("OpenGameDialog"));
  focusWindow(byId("OpenGameDialog"), byId("GameLineBox"));
}

// Opens the pasted line's review, or says what is wrong with it; waits for the solver's part.
function openGameLine() {
  const refused = game.openGame(byId("GameLineBox").value);
  if (refused === "Wait") {
    showMessage("GameLineMessage", words.SolverNotReady);
    wantParts(shown, true);
    lessonPending = openGameLine;
    return;
  }
  lessonPending = null;
  showMessage("GameLineMessage", refused);
  if (refused !== "") return;
  byId("OpenGameDialog").close();
  openReview(true);
}

function openWorksheetDialog() {
  byId("WorksheetSize").value = String(shown.size);
  showMessage("WorksheetMessage", "");
  showWindow(byId("WorksheetDialog"));
  focusWindow(byId("WorksheetDialog"), byId("WorksheetSize"));
}

// Lays the screen's description of a worksheet out in millimetres, a page to a sheet of paper.
function layOutWorksheet(sheet) {
  const out = byId("Worksheet");
  out.replaceChildren();
  const mm = (v) => v + "mm";
  for (const items of sheet.pages) {
    const page = document.createElement("div");
    page.className = "sheet-page";
    page.style.width = mm(sheet.width);
    page.style.height = mm(sheet.height);
    for (const item of items) {
      const element = document.createElement("div");
      element.className = ["sheet-text", "sheet-candy", "sheet-rule"][item.kind];
      const [left, top, width, height] = item.box;
      Object.assign(element.style, { left: mm(left), top: mm(top), width: mm(width), height: mm(height) });
      if (item.kind !== 2) {
        element.textContent = item.text;
        element.style.fontSize = item.points + "pt";
        element.style.fontWeight = item.bold ? "bold" : "normal";
        element.style.color = item.ink;
        if (item.centred) element.classList.add("centred");
      }
      if (item.kind === 1) element.style.background = item.face;
      if (item.kind === 2) element.style.borderColor = item.ink;
      page.append(element);
    }
    out.append(page);
  }
}

// Makes the worksheet the dialog asks for and prints it through the browser's print.
function makeWorksheet(print = true) {
  const text = game.worksheet(Number(byId("WorksheetSize").value),
                              Number(byId("WorksheetDifficulty").value),
                              Number(byId("WorksheetCount").value));
  if (text === "") {
    showMessage("WorksheetMessage", words.SolverNotReady);
    wantParts(shown, true);
    lessonPending = () => makeWorksheet(print);
    return false;
  }
  lessonPending = null;
  showMessage("WorksheetMessage", "");
  layOutWorksheet(JSON.parse(text));
  byId("WorksheetDialog").close();
  document.body.classList.add("printing-sheet");
  if (print) window.print();
  return true;
}

// The presentation view over the page, full screen, or back to the game as it was.
function showPresentation() {
  const view = byId("Presentation");
  view.hidden = !shown.presenting;
  const full = document.fullscreenElement !== null;
  if (shown.presenting && !full && view.requestFullscreen) {
    view.requestFullscreen().catch(() => {});
  } else if (!shown.presenting && full) {
    document.exitFullscreen().catch(() => {});
  }
  drawPresentation();
  if (!shown.presenting) byId("List1_0").focus();
}

// Draws what the screen lays out for the viewport.
function drawPresentation() {
  if (!shown.presenting) return;
  const view = JSON.parse(game.presentation(window.innerWidth, window.innerHeight));
  const text = (element, t) => {
    place(element, t.rect);
    element.style.fontSize = t.pixels + "px";
    setText(element, t.text);
  };
  text(byId("PresentationCode"), view.code);
  text(byId("PresentationHeadline"), view.headline);
  text(byId("PresentationText"), view.panel);
  text(byId("PresentationHelp"), view.help);
  const row = byId("PresentationCandies");
  while (row.children.length < 2 * view.candies.length) {
    const at = row.children.length / 2;
    const candy = document.createElement("div");
    candy.className = "candy";
    candy.id = "PresentationCandy_" + at;
    candy.addEventListener("click", () => act(() => game.clickCandy(at)));
    const number = document.createElement("div");
    number.className = "number";
    row.append(candy, number);
  }
  while (row.children.length > 2 * view.candies.length) row.lastChild.remove();
  view.candies.forEach((candy, i) => {
    const element = row.children[2 * i];
    place(element, candy.rect);
    element.style.fontSize = view.digitPixels + "px";
    element.style.background = candy.face;
    element.style.color = candy.ink;
    setText(element, candy.digit);
    element.classList.toggle("step", candy.lastMoved);
    element.classList.toggle("picked", candy.picked);
    text(row.children[2 * i + 1], candy.number);
  });
}

// In the presentation view its own keys step the solution and Escape leaves it.
function presentationKey(event) {
  const name = keyNames(event)[0].replace(/^Esc$/, "Escape").replace(/^PageDown$/, "PgDown")
                                .replace(/^PageUp$/, "PgUp");
  for (const entry of words.PresentationKeys) {
    if (!entry.keys.includes(name)) continue;
    event.preventDefault();
    run(entry.command, entry.value);
    return true;
  }
  return false;
}

function setUpLesson() {
  const code = document.createElement("span");
  code.id = "ResultCode";
  byId("ResultActions").prepend(code);
  setText(byId("CodeWindowTitle"), words.CodeTitle);
  byId("CodeWindow").setAttribute("aria-label", words.CodeTitle);
  setText(byId("CodeCaption"), words.CodeCaption);
  setText(byId("CodeHelp"), words.CodeHelp);
  setText(byId("CodeClose"), words.Close);
  byId("CodeClose").addEventListener("click", () => {
    byId("CodeWindow").close();
    byId("List1_0").focus();
  });

  setText(byId("OpenGameTitle"), words.OpenGameTitle);
  withAccess(byId("OpenGamePrompt"), words.OpenGamePrompt);
  const box = byId("GameLineBox");
  box.setAttribute("aria-label", words.OpenGameBox);
  // One more than a line may hold, so that a longer text is refused as too long.
  box.maxLength = words.MaxGameLineLength + 1;
  box.addEventListener("input", () => showMessage("GameLineMessage", ""));
  setText(byId("OpenGameConfirm"), words.OpenGameConfirm);
  setText(byId("OpenGameCancel"), words.Cancel);
  byId("OpenGameCancel").addEventListener("click", () => byId("OpenGameDialog").close());
  byId("OpenGameForm").addEventListener("submit", (event) => {
    event.preventDefault();
    openGameLine();
  });

  setText(byId("WorksheetTitle"), words.WorksheetTitle);
  const fields = [["WorksheetSize", words.WorksheetSize], ["WorksheetDifficulty", words.WorksheetDifficulty],
                  ["WorksheetCount", words.WorksheetCount]];
  for (const [id, text] of fields) {
    withAccess(byId(id + "Label"), text);
    byId(id).setAttribute("aria-label", text.replace("&", ""));
  }
  const size = byId("WorksheetSize");
  for (let n = words.MinRowSize; n <= words.MaxRowSize; n++) size.add(new Option(String(n), String(n)));
  words.Difficulties.forEach((name, i) => byId("WorksheetDifficulty").add(new Option(name, String(i))));
  const count = byId("WorksheetCount");
  count.min = words.MinWorksheetRows;
  count.max = words.MaxWorksheetRows;
  count.value = "10";
  withAccess(byId("WorksheetPrint"), words.WorksheetPrint);
  setText(byId("WorksheetCancel"), words.Cancel);
  byId("WorksheetCancel").addEventListener("click", () => byId("WorksheetDialog").close());
  byId("WorksheetForm").addEventListener("submit", (event) => {
    event.preventDefault();
    makeWorksheet();
  });
  window.addEventListener("afterprint", () => document.body.classList.remove("printing-sheet"));
  window.addEventListener("resize", drawPresentation);
  document.addEventListener("fullscreenchange", () => {
    // Leaving full screen by the browser's own Escape leaves the view too.
    if (document.fullscreenElement === null && shown.presenting) run(words.PresentationKeys[2].command);
  });
}

// ---- Start-up ---------------------------------------------------------------------------------

function build() {
  document.title = words.Caption;
  byId("ClientArea").setAttribute("aria-label", words.ClientArea);
  setText(byId("Label2_0"), words.Title);
  setText(byId("Label2_1"), words.CountCaption);
  setText(byId("Label2_2"), words.SizeCaption);
  const names = [words.LeftArrow, words.RightArrow, words.UndoButton];
  names.forEach((name, i) => {
    const button = byId("Command1_" + i);
    button.setAttribute("aria-label", name);
    button.addEventListener("click", () => press(i));
  });
  byId("Command1_2").textContent = words.UndoButton;
  byId("Text2").setAttribute("aria-label", words.CountCaption);
  byId("Text1").setAttribute("aria-label", words.RulesBox);
  byId("Text1").value = words.RulesStory;
  byId("ResultBar").setAttribute("aria-label", words.Result);
  byId("ResultPanel").setAttribute("role", "region");
  byId("DistanceField").setAttribute("aria-label", words.DistanceFieldName);
  for (const action of words.ResultActions) {
    const button = document.createElement("button");
    button.type = "button";
    button.id = action.objectName;
    button.dataset.command = action.command;
    button.textContent = action.text;
    button.addEventListener("click", () => run(action.command));
    byId("ResultActions").append(button);
  }
  const list = byId("List1_0");
  list.setAttribute("aria-label", words.SizeCaption);
  for (let n = words.MinRowSize; n <= words.MaxRowSize; n++) list.add(new Option(String(n), String(n)));
  list.addEventListener("change", () => act(() => game.chooseSize(Number(list.value))));
  // A click on the size already chosen deals again, as the desktop's list does.
  let atPress = null;
  list.addEventListener("mousedown", () => { atPress = list.value; });
  list.addEventListener("click", () => {
    if (atPress !== null && atPress === list.value && list.selectedIndex >= 0) {
      act(() => game.chooseSize(Number(list.value)));
    }
    atPress = null;
  });
  buildMenus();
  setUpRowDialog();
  setUpReview();
  setUpLesson();
  setText(byId("TextDialogClose"), words.Close);
  byId("TextDialogClose").addEventListener("click", () => byId("TextDialog").close());
  setUpWindows();
  document.addEventListener("keydown", onKey);
  // Leaving or reloading asks first while there is play to lose; a fresh page goes at once.
  window.addEventListener("beforeunload", (event) => {
    if (!game.hasPlay()) return;
    event.preventDefault();
    event.returnValue = "";
  });
}

function seed() {
  const asked = new URLSearchParams(location.search).get("seed");
  return asked !== null ? Number(asked) : Date.now();
}

// Every colour of the game as a custom property of the page (--Name), for the style sheet.
function setColours() {
  const style = document.documentElement.style;
  for (const [name, colour] of Object.entries(JSON.parse(game.palette()))) {
    style.setProperty("--" + name, colour);
  }
}

QuillotModule().then((module) => {
  game = module;
  setColours();
  words = JSON.parse(game.words());
  menuData = JSON.parse(game.menus());
  build();
  game.start(seed());
  setUpFitting();
  // The page fills its viewport from the first paint on: the bars, laid out before the first
  // drawing at the size they have at 100%, give the first fit, and a second round checks it.
  measureRoom();
  game.fill(true);
  draw();
  refit();
  wantParts(shown);
  byId("List1_0").focus();
  document.documentElement.dataset.ready = "true";
  // The frame after this one is the first that shows the game.
  requestAnimationFrame(() => requestAnimationFrame(() => performance.mark("quillot-painted")));
});
