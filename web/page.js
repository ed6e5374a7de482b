// The page around the game: its arguments, its loading text and bar, its
// saves in IndexedDB, its sound after the first touch.
"use strict";

// Options a link may give the game (?seed=5&scene=StartMenu); any other is left out.
const pageOptions = ["seed", "scene", "frame-time", "seconds", "frames", "autoplay"];
// Options without a value (?android=1).
const pageFlags = ["android"];
const saveFolder = "/save";

function gameArguments() {
  const query = new URLSearchParams(location.search);
  const args = ["--data-dir", saveFolder];
  for (const name of pageOptions)
    if (query.has(name)) args.push("--" + name, query.get(name));
  for (const name of pageFlags) if (query.has(name)) args.push("--" + name);
  // Where the run ended, on the console, in the --end-state form.
  if (query.has("end-state")) args.push("--end-state", "/dev/stdout");
  return args;
}

function showProgress(done, total) {
  const fraction = total > 0 ? Math.min(done / total, 1) : 0;
  document.getElementById("fill").style.width = (fraction * 100).toFixed(1) + "%";
}

// The game's log lines say their level; the console keeps it.
function logLine(line) {
  if (line.startsWith("error: ")) console.error(line);
  else if (line.startsWith("warning: ")) console.warn(line);
  else console.log(line);
}

// The preference store lives in IndexedDB: read in before the game starts.
// SQLite syncs the file at the end of every save, and a sync of a file in
// the save folder waits until IndexedDB holds the folder; the page going
// away writes it back once more.
const saves = {
  writes: 0,
  mount() {
    FS.mkdir(saveFolder);
    FS.mount(IDBFS, {}, saveFolder);
    addRunDependency("saves");
    FS.syncfs(true, (error) => {
      if (error) console.error("saves: the stored progress cannot be read (" + error + "): the game starts afresh");
      removeRunDependency("saves");
    });
    const write = IDBFS.syncfs;
    IDBFS.syncfs = (mount, populate, done) =>
      write(mount, populate, (error) => {
        if (error) console.error("saves: the progress cannot be written (" + error + ")");
        else if (!populate) saves.writes++;
        done(error);
      });
  },
  write() {
    FS.syncfs(false, () => {});
  },
};

// Browsers start sound only after a touch, a click or a key. Emscripten
// resumes SDL's audio at the first touchstart; some browsers count only the
// touch's end as the player's, so the page tries again until it plays.
function startSoundOnFirstTouch() {
  const kinds = ["touchend", "mouseup", "keyup"];
  const start = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;
    if (context.state === "suspended") context.resume();
    else for (const kind of kinds) removeEventListener(kind, start, true);
  };
  for (const kind of kinds) addEventListener(kind, start, true);
}

document.addEventListener("visibilitychange", () => {
  if (document.visibilityState === "hidden" && Module.calledRun) saves.write();
});

// ?hold-at-frame=N holds the game once N frames have been shown, until
// Module.holdAtFrame is moved on or cleared: the page's tests lay real
// touches at exact frames so.
function frameToHoldAt() {
  const query = new URLSearchParams(location.search);
  return query.has("hold-at-frame") ? Number(query.get("hold-at-frame")) : undefined;
}

var Module = {
  arguments: gameArguments(),
  holdAtFrame: frameToHoldAt(),
  canvas: document.getElementById("canvas"),
  print: logLine,
  printErr: logLine,
  preRun: [() => saves.mount()],
  saves,
  setStatus(text) {
    const parts = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
    if (parts) showProgress(Number(parts[1]), Number(parts[2]));
  },
  onFirstFrame() {
    Module.firstFrameMs = performance.now();
    document.getElementById("loading").style.display = "none";
  },
  onAbort(what) {
    document.getElementById("status").textContent = "The game stopped: " + what;
  },
};
startSoundOnFirstTouch();
