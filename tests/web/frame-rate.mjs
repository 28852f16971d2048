// Frame rate of the game in the phone-sized headless browser while the automatic player plays.
// Usage (through scripts/web-test's environment): node frame-rate.mjs [SECONDS [PIXEL_RATIO]]
// (60 seconds at the phone's 3 device pixels per CSS pixel unless given)
// Prints the time to the first simulation frame, frames per second and the milliseconds of work per frame.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { PHONE, launchBrowser, startServer, stopServer } from './harness.mjs';

const seconds = Number(process.argv[2] || 60);
const pixelRatio = Number(process.argv[3] || PHONE.deviceScaleFactor);
const { server, url } = await startServer();
const profile = mkdtempSync(path.join(tmpdir(), 'kk-frames-'));
const browser = await launchBrowser(profile);
try {
  const page = await browser.newPage();
  await page.setViewport({ ...PHONE, deviceScaleFactor: pixelRatio });
  await page.goto(`${url}?seed=5&autoplay=1`, { waitUntil: 'load' });
  // The automatic player answers the legal terms; the game runs from then on.
  await page.waitForFunction(() => window.kk && window.kk.firstSimulationFrameAt !== null, { timeout: 60000 });
  const sample = () => page.evaluate(() => ({ at: performance.now(), ...window.kk.frameStats() }));
  const start = await sample();
  await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
  const end = await sample();
  const frames = end.frames - start.frames;
  const wall = (end.at - start.at) / 1000;
  console.log(JSON.stringify({
    pixelRatio,
    firstSimulationFrameMs: Math.round(await page.evaluate(() => window.kk.firstSimulationFrameAt)),
    seconds: Number(wall.toFixed(1)),
    frames,
    framesPerSecond: Number((frames / wall).toFixed(1)),
    msPerFrameWall: Number(((1000 * wall) / frames).toFixed(2)),
    msPerFrameWork: Number(((1000 * (end.workSeconds - start.workSeconds)) / frames).toFixed(2)),
  }));
} finally {
  await browser.close();
  stopServer(server);
  rmSync(profile, { recursive: true, force: true });
}
