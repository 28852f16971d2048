// The page around the game: turns the address's query into the game's options, shows the download, keeps
// the player's settings in the browser's storage (IndexedDB) and gives the game the device's safe area.
'use strict';

(function () {
  const loading = document.getElementById('loading');
  const fill = document.getElementById('loading-fill');
  const status = document.getElementById('loading-status');
  const probe = document.getElementById('safe-area-probe');

  // Where the settings live inside the program's file system; the directory is kept in IndexedDB.
  const dataRoot = '/data';

  // Query parameters that stand for command-line options: ?seed=5&autoplay=1&frames=600&dt=0.0166&trace=1
  // &pref-int=KEY=N&pref-string=KEY=TEXT. Files cannot be named from a page, so the options that read or
  // write one (--config, --input, --screenshot, --log, --data-dir, --attribution) have no parameter.
  const valueOptions = ['seed', 'frames', 'dt', 'pref-int', 'pref-string'];
  const switchOptions = ['autoplay'];
  function argumentsOf(search) {
    const args = [];
    for (const [name, value] of new URLSearchParams(search)) {
      if (valueOptions.includes(name)) {
        args.push('--' + name, value);
      } else if (switchOptions.includes(name)) {
        if (value !== '0' && value !== 'false') args.push('--' + name);
      } else if (name === 'trace') {
        // The page's trace keeps the newest line for kk.lastTrace() instead of writing a file.
        if (value !== '0' && value !== 'false') args.push('--trace', 'page');
      } else {
        console.warn('Knapsack Knight: the page has no parameter "' + name + '"; ignored');
      }
    }
    return args;
  }

  function showProgress(done, total, text) {
    const percent = total > 0 ? Math.min(100, Math.round((100 * done) / total)) : 0;
    fill.style.width = percent + '%';
    loading.setAttribute('aria-valuenow', String(percent));
    if (text) status.textContent = text;
  }

  function fail(message) {
    loading.classList.remove('done');
    loading.classList.add('failed');
    status.textContent = message;
  }

  // Copies of the data directory into IndexedDB, one at a time; a copy asked for while one runs follows it.
  const storage = {
    running: null,
    again: false,
    sync() {
      if (this.running) {
        this.again = true;
        return this.running;
      }
      this.running = new Promise((resolve) => {
        Module.FS.syncfs(false, (error) => {
          if (error) console.error('Knapsack Knight: the settings could not be kept in the browser: ' + error);
          resolve();
        });
      }).then(() => {
        this.running = null;
        if (this.again) {
          this.again = false;
          return this.sync();
        }
      });
      return this.running;
    },
    // Resolves once every Save so far is in the browser's storage.
    idle() {
      return this.running || Promise.resolve();
    },
  };

  function mountStorage() {
    const FS = Module.FS;
    FS.mkdir(dataRoot);
    FS.mount(Module.IDBFS, {}, dataRoot);
    Module.ENV.XDG_DATA_HOME = dataRoot;
    Module.ENV.KK_ASSETS_DIR = '/assets';
    Module.addRunDependency('kk-storage');
    FS.syncfs(true, (error) => {
      // Without the browser's storage (private mode, quota) the game still runs; it keeps nothing.
      if (error) console.warn('Knapsack Knight: the stored settings could not be read: ' + error);
      Module.removeRunDependency('kk-storage');
    });
  }

  // The engine's log arrives on stderr as "[Level] text", a message of several lines as several: only
  // errors are errors on the console. Other lines on stderr are the program's own complaints.
  let logLevel = null;
  const levelOf = { '[Error]': 'error', '[Exception]': 'error', '[Warning]': 'warn' };
  function logLine(text) {
    const tag = /^\[[A-Za-z]+\]/.exec(text);
    if (tag) logLevel = levelOf[tag[0]] || 'log';
    else if (text.startsWith('knapsack-knight:')) logLevel = 'error';
    console[logLevel || 'error'](text);
  }

  const kk = {
    loadStartedAt: performance.now(),
    firstFrameAt: null,
    firstSimulationFrameAt: null,
    ended: null,
    lastTrace: () => Module.UTF8ToString(Module._kk_last_trace()),
    simulationFrames: () => Module._kk_simulation_frames(),
    frameStats: () => JSON.parse(Module.UTF8ToString(Module._kk_frame_stats())),
    // [present, int, float, string] of a player setting as the game holds it.
    setting: (key) => JSON.parse(Module.UTF8ToString(Module.ccall('kk_player_setting', 'number', ['string'], [key]))),
    storageIdle: () => storage.idle(),
    // Screen pixels (y up) of the legal-terms popup's answer button or its terms link, or null; of a world
    // point, or null.
    termsAnswer: () => Module.UTF8ToString(Module._kk_terms_button(0)),
    termsLink: () => Module.UTF8ToString(Module._kk_terms_button(1)),
    worldToScreen: (x, y) => Module.UTF8ToString(Module._kk_world_to_screen(x, y)),
  };
  window.kk = kk;

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: argumentsOf(window.location.search),
    preRun: [mountStorage],
    print: (text) => console.log(text),
    printErr: logLine,
    kkStorage: storage,
    kkSafeAreaInsets() {
      const style = getComputedStyle(probe);
      return [style.paddingLeft, style.paddingRight, style.paddingBottom, style.paddingTop].map(parseFloat);
    },
    kkOnGameEvent(name, value) {
      if (name === 'started') {
        loading.classList.add('done');
      } else if (name === 'firstFrame') {
        kk.firstFrameAt = performance.now();
      } else if (name === 'firstSimulationFrame') {
        kk.firstSimulationFrameAt = performance.now();
      } else if (name === 'ended') {
        kk.ended = value;
        storage.sync();
        if (value !== 0) fail('The game stopped: see the console for why.');
      }
    },
    setStatus(text) {
      // Emscripten reports its download as "Downloading data... (done/total)".
      const match = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (match) showProgress(Number(match[1]), Number(match[2]), 'Loading…');
      else if (text) status.textContent = text;
    },
    onAbort(reason) {
      fail('The game could not run in this browser: ' + reason);
    },
    quit(code) {
      if (code !== 0) fail('The game could not start (' + code + '): see the console for why.');
    },
  };
})();
