// What the browser test and the frame-rate measure share: the server of scripts/web, a headless Chromium
// the size of a phone, and the way from the game's Screen pixels to the page's.
import { spawn, execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');

// The phone: 390 x 844 CSS pixels at 3 device pixels each, touch first.
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const LAYOUT = { width: 1080, height: 1920 };

// puppeteer-core lives in the web build's cache (scripts/web-test installs it there), not in the tree.
const puppeteer = createRequire(path.join(process.env.KK_WEB_NODE_MODULES || '.', 'index.js'))('puppeteer-core');

function findBrowser() {
  if (process.env.KK_CHROMIUM) return process.env.KK_CHROMIUM;
  for (const name of ['chromium', 'chromium-headless-shell', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch {
      // not on PATH: the next name
    }
  }
  throw new Error('no Chromium found: install chromium or set KK_CHROMIUM');
}

export function startServer() {
  const server = spawn(path.join(root, 'scripts/web'), ['--port', '0'], {
    stdio: ['ignore', 'pipe', 'inherit'],
    detached: true,
  });
  return new Promise((resolve, reject) => {
    let seen = '';
    server.stdout.on('data', (chunk) => {
      seen += chunk.toString();
      const match = /serving the game at (http:\/\/127\.0\.0\.1:\d+\/)/.exec(seen);
      if (match) resolve({ server, url: match[1] });
    });
    server.on('exit', (code) => reject(new Error(`scripts/web ended (${code}) before serving:\n${seen}`)));
  });
}

export async function launchBrowser(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // WebGL in software: there is no GPU on a test machine.
    '--enable-unsafe-swiftshader', '--use-angle=swiftshader',
    `--window-size=${PHONE.width},${PHONE.height}`, 'about:blank'];
  // The sandbox needs an unprivileged user; only root (a container) runs without it.
  if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
  return puppeteer.launch({ executablePath: findBrowser(), ignoreDefaultArgs: true, args, pipe: true });
}

// The page's CSS pixel of a Screen point (pixels, y up), through the letterboxed canvas.
export function toPage([x, y]) {
  const scale = Math.min(PHONE.width / LAYOUT.width, PHONE.height / LAYOUT.height);
  const barX = (PHONE.width - LAYOUT.width * scale) / 2;
  const barY = (PHONE.height - LAYOUT.height * scale) / 2;
  return { x: barX + x * scale, y: barY + (LAYOUT.height - y) * scale };
}


export function stopServer(server) {
  try {
    process.kill(-server.pid, 'SIGTERM');
  } catch {
    // already gone
  }
}
