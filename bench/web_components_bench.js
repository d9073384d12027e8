// The component selection page at scale: P products of N components in G
// groups each (every product with removal support: drop-downs, the heaviest
// tree), served by the real web server process (kw-webpages) from the fake
// back end's answer, built by the page's script in Debian's chromium.
// Prints the page's bytes against the 1 MiB response space and the time from
// navigation until "products-container" holds the whole tree (median of the
// runs), then the time of Continue until the next page, with every
// component's state in the request.  A page that does not fit is answered with the 500 page: its size is
// then exact arithmetic over pages of one product each (the pages differ only
// in the literal), and the tree is timed on that page composed byte for byte
// and handed to the browser in place of the server's answer.
//
// Runs inside a throwaway root (fixed port and socket): bench/web_components_bench.sh BUILD_DIR [options]
//   --products P (3) --components N (2000) --groups G (50) --runs R (5)
'use strict';
const path = require('node:path');
const { Stack, origin } = require(path.join(__dirname, '..', 'tests', 'web', 'harness.js'));

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? Number(process.argv[at + 1]) : fallback;
}
const products = option('--products', 3);
const components = option('--components', 2000);
const groups = option('--groups', 50);
const runs = option('--runs', 5);
const space = 1048576;

// One product's answer element: components spread over the groups; every
// fourth installed, every tenth marked for installation, the first required.
function productXml(p) {
  let xml = `<product id="product${p}" name="Product ${p}" uninstall_support="true"><components>`;
  const perGroup = Math.ceil(components / groups);
  for (let g = 0, c = 0; g < groups && c < components; ++g) {
    xml += `<group name="group${g}" description="Group ${g} of product ${p}">`;
    for (let k = 0; k < perGroup && c < components; ++k, ++c) {
      const installed = c % 4 === 0;
      xml += `<component id="component-${g}-${k}" description="Component ${k} of group ${g}" ` +
        `action="${installed ? 'up2date' : 'install'}" installed="${installed}" uninstall_support="true" ` +
        `markedForInstall="${c % 10 === 0}" markedForRemove="false"${c === 0 ? ' required="true"' : ''}/>`;
    }
    xml += '</group>';
  }
  return xml + '</components></product>';
}
const answer = (list) => `<kitwright status="ok"><products>${list.join('')}</products></kitwright>`;

const median = (xs) => xs.slice().sort((a, b) => a - b)[Math.floor(xs.length / 2)];

async function main() {
  const secret = 'kwbenchkwbenchkwbench';
  const stack = await new Stack().start({ secret });
  try {
    const { page, context } = await stack.page('bench');
    await page.goto(origin + '/?secret=' + secret);
    const address = origin + '/select_components.html';
    const fetchPage = async (xml) => {
      stack.answer('get_components_list', xml);
      const r = await context.request.get(address);
      return { status: r.status(), body: (await r.body()).toString('latin1') };
    };
    const all = [];
    for (let p = 1; p <= products; ++p) all.push(productXml(p));
    const whole = await fetchPage(answer(all));
    let body = whole.body;
    let bytes = body.length;
    let composed = false;
    if (whole.status !== 200) {
      // page(all) = page(none) + the products' literals + ",\n" between them.
      const none = (await fetchPage(answer([]))).body;
      const head = 'var products = {\n';
      const at = none.indexOf(head) + head.length;
      const literals = [];
      let first = null;
      for (const xml of all) {
        const one = (await fetchPage(answer([xml]))).body;
        if (!first) first = one;
        literals.push(one.slice(at, at + one.length - none.length));
      }
      body = none.slice(0, at) + literals.join(',\n') + none.slice(at);
      bytes = body.length;
      composed = true;
    }
    const n = products * components;
    console.log(`page: ${products} products x ${components} components in ${groups} groups: ${bytes} bytes ` +
      `(${(bytes / 1024).toFixed(0)} KiB, ${(100 * bytes / space).toFixed(0)} % of the ${space}-byte response space); ` +
      `server answer ${whole.status}${composed ? ' (does not fit: size composed from one-product pages)' : ''}`);
    if (composed) {
      await page.route(address, (route) => (route.request().method() === 'GET'
        ? route.fulfill({ status: 200, contentType: 'text/html; charset=utf-8', body }) : route.continue()));
    } else {
      stack.answer('get_components_list', answer(all));
    }
    const times = [], loaded = [];
    for (let r = 0; r < runs; ++r) {
      await page.goto(address, { waitUntil: 'commit' });
      const handle = await page.waitForFunction((count) => {
        const ids = document.getElementById('product_list');
        const boxes = document.querySelectorAll('#products-container .component-state');
        return ids && ids.value.split(' ').length === count && boxes.length > 0 ? performance.now() : false;
      }, products, { polling: 'raf', timeout: 60000 });
      times.push(await handle.jsonValue());
      loaded.push(await page.evaluate(() => performance.getEntriesByType('navigation')[0].domContentLoadedEventStart));
      const fields = await page.evaluate(() => document.querySelectorAll('#products-container input[type=hidden]').length);
      if (fields !== n + products) throw new Error(`the tree has ${fields} fields, not ${n + products}`);
    }
    // The posted selection: every component's state reaches the back end.
    stack.answer('component_selection', '<kitwright status="ok"/>');
    const mark = stack.recorded().length;
    const started = Date.now();
    await Promise.all([page.waitForURL(origin + '/summary.html'), page.click('#continue_button')]);
    const posted = Date.now() - started;
    const sent = stack.recorded().slice(mark).filter((r) => r.command === 'component_selection');
    const states = sent.length === 1 ? (sent[0].text.match(/<component id=/g) || []).length : 0;
    if (states !== n) throw new Error(`the request carried ${states} component states, not ${n}`);
    console.log(`tree: ${n} components; navigation to tree ${median(times).toFixed(0)} ms (runs ${times.map((t) => t.toFixed(0)).join(', ')}), ` +
      `of which up to the document's load ${median(loaded).toFixed(0)} ms; goal under 1000 ms`);
    console.log(`continue: ${n} states posted and sent to the back end, answered with the next page in ${posted} ms`);
  } finally {
    await stack.stop();
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
