// SPDX-FileCopyrightText: 2026 The Lumora developers
// SPDX-License-Identifier: GPL-3.0-or-later
//
// Runs Ace by DAISY's command line (same options: --outdir, --force, --silent, EPUB) on a
// browser that we launch: Debian's Chromium from PATH, with the flags this machine needs
// and a fresh profile, instead of the browser build that puppeteer would download and the
// sandbox-less launch that Ace's own runner always makes.
//
//     LUMORA_ACE_MODULES=<folder holding node_modules> node ace.js [ace options] EPUB
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const { createRequire } = require('module');

const modules = process.env.LUMORA_ACE_MODULES;
if (!modules) {
  console.error('ace.js: LUMORA_ACE_MODULES is not set');
  process.exit(2);
}
const load = createRequire(path.join(path.resolve(modules), 'package.json'));

function onPath(name) {
  for (const dir of (process.env.PATH || '').split(path.delimiter)) {
    const candidate = path.join(dir || '.', name);
    try {
      fs.accessSync(candidate, fs.constants.X_OK);
      return candidate;
    } catch (_e) {
      // not in this folder
    }
  }
  return null;
}

const chromium = onPath('chromium');
if (!chromium) {
  console.error('ace.js: chromium is not on PATH');
  process.exit(2);
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'lumora-ace-'));
process.on('exit', () => fs.rmSync(profile, { recursive: true, force: true }));

const args = [
  '--headless',
  '--disable-gpu',
  '--disable-quic',
  '--no-first-run',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
];
// Chromium's sandbox refuses to start as root; as anyone else it stays on.
if (typeof process.geteuid === 'function' && process.geteuid() === 0) {
  args.push('--no-sandbox');
}

// Ace's runner calls puppeteer.launch through the module's exports, the same object as
// here, so this launch is the one it makes. Its own arguments (--no-sandbox always) are
// dropped; its time-outs are kept.
const puppeteer = load('puppeteer');
const launch = puppeteer.launch;
puppeteer.launch = (options) =>
  launch.call(puppeteer, {
    ...options,
    executablePath: chromium,
    headless: true,
    args,
    userDataDir: profile,
  });

const runner = load('@daisy/ace-axe-runner-puppeteer');
load('@daisy/ace-cli-shared').run(runner, process.exit, 'ace-cli.log');
