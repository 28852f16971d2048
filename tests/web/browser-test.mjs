// The game in a phone-sized headless browser, as a player gets it: the page served by scripts/web, real
// touches, real storage. Usage: node browser-test.mjs [--screenshot FILE]
// Settings: KK_CHROMIUM (the browser; else chromium or chromium-headless-shell on PATH).
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { LAYOUT, PHONE, launchBrowser, startServer, stopServer, toPage } from './harness.mjs';
import { decodePng } from './png.mjs';

const screenshotArg = process.argv.indexOf('--screenshot');
const screenshotFile = screenshotArg > 0 ? process.argv[screenshotArg + 1] : null;

const FIRST_FRAME_LIMIT_MS = 20000;

let failures = 0;
function check(ok, what, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures += 1;
}

const trace = (page) => page.evaluate(() => {
  const line = window.kk.lastTrace();
  return line ? JSON.parse(line) : null;
});

// Waits for the game's next engine frames (they run even while a popup holds the simulation), so a touch
// is seen in a frame of its own.
async function frames(page, count) {
  const start = await page.evaluate(() => window.kk.frameStats().frames);
  await page.waitForFunction((until) => window.kk.frameStats().frames >= until, { timeout: 20000 }, start + count);
}

function items(frame) {
  return frame.entities.filter((e) => e.Item && e.Viewable && e.Viewable.Object)
    .map((e) => ({ id: e.id, type: e.Item.Type, level: e.Item.Level, at: e.Viewable.Position }));
}

function count(list, type, level) {
  return list.filter((i) => i.type === type && i.level === level).length;
}

async function openGame(page, url) {
  const errors = [];
  const onConsole = (message) => {
    if (message.type() === 'error') errors.push(message.text());
  };
  const onError = (error) => errors.push(String(error));
  page.on('console', onConsole);
  page.on('pageerror', onError);
  await page.goto(url, { waitUntil: 'load' });
  await page.waitForFunction(() => window.kk && window.kk.firstFrameAt !== null, { timeout: FIRST_FRAME_LIMIT_MS });
  return { errors, stop: () => { page.off('console', onConsole); page.off('pageerror', onError); } };
}

// The simulation runs once nothing holds the game (the legal terms are answered): its first logic frame.
async function firstSimulationFrame(page) {
  await page.waitForFunction(() => window.kk.firstSimulationFrameAt !== null, { timeout: FIRST_FRAME_LIMIT_MS });
  return page.evaluate(() => window.kk.firstSimulationFrameAt);
}

const SETTINGS = ['TOS_AND_PP_1_ACCEPTED', 'HighScore', 'Analytics_Events_To_Track', 'AnalyticsModule_User_Data'];

async function main() {
  const { server, url } = await startServer();
  const profile = mkdtempSync(path.join(tmpdir(), 'kk-browser-'));
  let browser;
  try {
    browser = await launchBrowser(profile);
    const page = await browser.newPage();
    await page.setViewport(PHONE);
    const gameUrl = `${url}?seed=5&trace=1`;

    // 1. The game draws soon after the page starts loading, and no error comes on the console (checked
    // at the end of the visit).
    const first = await openGame(page, gameUrl);

    // 2. A fresh profile shows the legal terms. Their link opens the shipped terms in a new tab; a finger
    // accepts them.
    await page.waitForFunction(() => JSON.parse(window.kk.termsAnswer()) !== null, { timeout: 10000 });
    const link = toPage(await page.evaluate(() => JSON.parse(window.kk.termsLink())));
    const opened = new Promise((resolve) => browser.once('targetcreated', resolve));
    await page.touchscreen.touchStart(link.x, link.y);
    await frames(page, 2);
    await page.touchscreen.touchEnd();
    const tab = await Promise.race([opened, new Promise((resolve) => setTimeout(resolve, 10000))]);
    const terms = tab ? await tab.page() : null;
    if (terms) await terms.waitForFunction(() => document.readyState === 'complete', { timeout: 10000 });
    const termsTitle = terms ? await terms.title() : '';
    check(tab && tab.url().endsWith('/docs/legal/terms.html') && termsTitle.length > 0,
      'the terms link opens the shipped terms in a new tab', tab ? `${tab.url()} "${termsTitle}"` : 'no tab');
    if (terms) await terms.close();
    await page.bringToFront();
    const answer = toPage(await page.evaluate(() => JSON.parse(window.kk.termsAnswer())));
    await page.touchscreen.touchStart(answer.x, answer.y);
    await frames(page, 2);
    await page.touchscreen.touchEnd();
    // The game waits behind the popup: its first logic frame follows the answer.
    const firstSimulationMs = await firstSimulationFrame(page);
    check(firstSimulationMs < FIRST_FRAME_LIMIT_MS, 'first simulation frame within 20 s of the page load',
      `${Math.round(firstSimulationMs)} ms, the terms accepted on the way`);
    await page.waitForFunction(() => {
      const line = window.kk.lastTrace();
      return line && !JSON.parse(line).screen.popup;
    }, { timeout: 10000 });
    check(true, 'the legal-terms popup is shown on a fresh profile and a tap accepts it');

    // 3. The battlefield and the backpack on the screen, at the colours of their art.
    await frames(page, 30);
    const shot = await page.screenshot({ type: 'png' });
    if (screenshotFile) writeFileSync(screenshotFile, shot);
    const image = decodePng(shot);
    // The backpack is looked at in five places: the start items fall through it and may cover one or two.
    const samples = [
      { what: 'sky above the battlefield', at: [[300, 300]], colour: [113, 189, 238], needed: 1 },
      { what: 'grass of the battlefield', at: [[540, 700]], colour: [125, 208, 90], needed: 1 },
      { what: 'inside of the backpack', at: [[540, 1100], [300, 1300], [780, 1300], [300, 1550], [780, 1550]],
        colour: [79, 50, 29], needed: 3 },
    ];
    for (const sample of samples) {
      const got = sample.at.map(([x, y]) => {
        const p = toPage([x, LAYOUT.height - y]);
        return image.at(p.x * PHONE.deviceScaleFactor, p.y * PHONE.deviceScaleFactor);
      });
      const near = got.filter((rgb) => rgb.every((c, i) => Math.abs(c - sample.colour[i]) <= 24)).length;
      check(near >= sample.needed, `screenshot shows the ${sample.what}`,
        `rgb ${got.map((rgb) => rgb.join(',')).join(' ')} (art: ${sample.colour.join(',')})`);
    }

    // 4. A finger drags one of the two start items of a kind onto its twin: they merge. First the start
    // items come to rest in the backpack.
    let before = items(await trace(page));
    for (let wait = 0; wait < 40; ++wait) {
      await frames(page, 10);
      const now = items(await trace(page));
      const still = now.length === before.length && now.every((item, i) =>
        Math.hypot(item.at[0] - before[i].at[0], item.at[1] - before[i].at[1]) < 0.01);
      before = now;
      if (still) break;
    }
    const pair = before.find((a) => before.some((b) => b.id !== a.id && b.type === a.type && b.level === a.level));
    check(pair !== undefined, 'two start items of one kind and level', JSON.stringify(before));
    if (pair) {
      const twin = before.find((b) => b.id !== pair.id && b.type === pair.type && b.level === pair.level);
      const from = toPage(await page.evaluate((w) => JSON.parse(window.kk.worldToScreen(w[0], w[1])), pair.at));
      const to = toPage(await page.evaluate((w) => JSON.parse(window.kk.worldToScreen(w[0], w[1])), twin.at));
      await page.touchscreen.touchStart(from.x, from.y);
      await frames(page, 2);
      for (let step = 1; step <= 8; ++step) {
        await page.touchscreen.touchMove(from.x + ((to.x - from.x) * step) / 8, from.y + ((to.y - from.y) * step) / 8);
        await frames(page, 1);
      }
      await page.touchscreen.touchEnd();
      await frames(page, 20);
      const after = items(await trace(page));
      check(count(after, pair.type, pair.level) === count(before, pair.type, pair.level) - 2 &&
            count(after, pair.type, pair.level + 1) === count(before, pair.type, pair.level + 1) + 1,
      'dragging a start item onto its twin merges them into one of the next level',
      `kind ${pair.type}: level ${pair.level} ${count(before, pair.type, pair.level)} -> ` +
      `${count(after, pair.type, pair.level)}, level ${pair.level + 1} ${count(before, pair.type, pair.level + 1)} -> ` +
      `${count(after, pair.type, pair.level + 1)}`);
    }

    // 5. A hidden tab is a minimised window: the game hears of the pause (the analytics session notes it)
    // and of the return.
    const logs = [];
    const onLog = (message) => logs.push(message.text());
    page.on('console', onLog);
    const other = await browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 5000 }).catch(() => {});
    await page.bringToFront();
    await other.close();
    await frames(page, 5);
    page.off('console', onLog);
    const pauses = logs.filter((line) => line.includes('OnApplicationPause('));
    check(pauses.some((l) => l.includes('OnApplicationPause(True)')) &&
          pauses.some((l) => l.includes('OnApplicationPause(False)')),
    'hiding the tab pauses the game and showing it resumes it', pauses.join(' | '));

    // 6. What was saved is in the browser's storage: a reload keeps it, and asks for the terms no more.
    const saved = await page.evaluate((keys) => Object.fromEntries(keys.map((k) => [k, window.kk.setting(k)])), SETTINGS);
    await page.evaluate(() => window.kk.storageIdle());
    first.stop();
    check(first.errors.length === 0, 'no error on the console', first.errors.join(' | '));

    const second = await openGame(page, gameUrl);
    const secondSimulationMs = await firstSimulationFrame(page);
    check(secondSimulationMs < FIRST_FRAME_LIMIT_MS, 'after a reload the game runs at once',
      `first simulation frame ${Math.round(secondSimulationMs)} ms after the load`);
    await frames(page, 60);
    const reloaded = await page.evaluate((keys) => Object.fromEntries(keys.map((k) => [k, window.kk.setting(k)])), SETTINGS);
    const popup = (await trace(page)).screen.popup;
    check(!popup && (await page.evaluate(() => window.kk.termsAnswer())) === 'null',
      'after a reload the legal-terms popup is not shown again', popup || '');
    check(saved.TOS_AND_PP_1_ACCEPTED[0] === true, 'the accepted terms were saved', JSON.stringify(saved.TOS_AND_PP_1_ACCEPTED));
    for (const key of SETTINGS) {
      // The analytics queue moves on as the new session starts: what was queued must still be there.
      const same = key === 'Analytics_Events_To_Track' || key === 'AnalyticsModule_User_Data'
        ? reloaded[key][0] === saved[key][0]
        : JSON.stringify(reloaded[key]) === JSON.stringify(saved[key]);
      check(same, `after a reload the setting ${key} is as before`,
        `${JSON.stringify(saved[key])} -> ${JSON.stringify(reloaded[key])}`);
    }
    second.stop();
    check(second.errors.length === 0, 'no error on the console after the reload', second.errors.join(' | '));

    // 7. Damaged stored settings: moved aside, and the game starts afresh, as on the desktop.
    await page.goto('about:blank');
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await page.goto(`${url}page.css`);
    await page.evaluate(() => new Promise((resolve, reject) => {
      // The browser's copy of the data directory, as the file system layer keeps it: one record per file.
      const request = indexedDB.open('/data');
      request.onerror = () => reject(request.error);
      request.onsuccess = () => {
        const transaction = request.result.transaction(['FILE_DATA'], 'readwrite');
        const store = transaction.objectStore('FILE_DATA');
        // The store and its write-ahead log both overwritten, as a broken disk would leave them.
        for (const file of ['/data/knapsack-knight/settings.db', '/data/knapsack-knight/settings.db-wal']) {
          const get = store.get(file);
          get.onsuccess = () => {
            if (!get.result) return;
            get.result.contents = new TextEncoder().encode('this is not a settings file '.repeat(200));
            get.result.timestamp = new Date();
            store.put(get.result, file);
          };
        }
        transaction.oncomplete = () => resolve();
        transaction.onerror = () => reject(transaction.error);
      };
    }));
    const third = await openGame(page, gameUrl);
    await page.waitForFunction(() => JSON.parse(window.kk.termsAnswer()) !== null, { timeout: 10000 });
    third.stop();
    const files = await page.evaluate(() => Module.FS.readdir('/data/knapsack-knight'));
    check(files.some((f) => f.startsWith('settings.db.damaged-')) && files.includes('settings.db'),
      'a damaged settings file is moved aside and a fresh one made', files.join(' '));
    check(third.errors.some((e) => e.includes('settings.db')), 'the damage is reported on the console',
      third.errors.join(' | '));
    check((await page.evaluate(() => window.kk.termsAnswer())) !== 'null',
      'with fresh settings the legal terms are asked for again');
  } finally {
    if (browser) await browser.close();
    stopServer(server);
    rmSync(profile, { recursive: true, force: true });
  }
  console.log(failures === 0 ? 'browser test: all passed' : `browser test: ${failures} failed`);
  process.exit(failures === 0 ? 0 : 1);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
