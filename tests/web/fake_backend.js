// A stand-in for the installer's web mode on a web UI socket: one framed
// request ("LENGTH\nXML") per connection, answered with a framed canned
// document and the connection closed.  The answer of a request whose command
// is NAME is the file NAME.xml of the answers directory, read anew for every
// request (tests change it between requests), else default.xml, else
// <kitwright status="ok"/>.  Every request is appended to the record file as
// one JSON line {"command": NAME, "text": XML}.
//
//   node fake_backend.js --socket PATH --answers DIR --record FILE
// Prints "ready" once it listens.
'use strict';
const fs = require('fs');
const net = require('net');
const path = require('path');

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}

const socketPath = option('--socket', null);
if (!socketPath) throw new Error('--socket PATH is needed');
const answers = option('--answers', path.join(__dirname, '..', 'data', 'web'));
const record = option('--record', null);

function answerFor(command) {
  for (const name of [command + '.xml', 'default.xml']) {
    try {
      return fs.readFileSync(path.join(answers, name));
    } catch (e) {
      if (e.code !== 'ENOENT') throw e;
    }
  }
  return Buffer.from('<kitwright status="ok"/>');
}

// The payload once the buffer holds a whole frame; null before.
function completeFrame(buffer) {
  const nl = buffer.indexOf(0x0a);
  if (nl < 0) return null;
  const length = parseInt(buffer.subarray(0, nl).toString('latin1').trim(), 10);
  if (!(length >= 0)) return null;
  if (buffer.length - nl - 1 < length) return null;
  return buffer.subarray(nl + 1, nl + 1 + length);
}

try {
  fs.unlinkSync(socketPath);
} catch (e) {
  if (e.code !== 'ENOENT') throw e;
}

const server = net.createServer((conn) => {
  let buffer = Buffer.alloc(0);
  let answered = false;
  conn.on('data', (chunk) => {
    if (answered) return;
    buffer = Buffer.concat([buffer, chunk]);
    const payload = completeFrame(buffer);
    if (payload === null) return;
    answered = true;
    const text = payload.toString('utf8');
    const m = /<command\s+value="([^"]*)"/.exec(text);
    const command = m ? m[1] : '';
    if (record) fs.appendFileSync(record, JSON.stringify({ command, text }) + '\n');
    const answer = answerFor(command);
    conn.end(Buffer.concat([Buffer.from(answer.length + '\n'), answer]));
  });
  conn.on('error', () => {});
});
server.listen(socketPath, () => {
  process.stdout.write('ready\n');
});
process.on('SIGTERM', () => {
  server.close();
  try {
    fs.unlinkSync(socketPath);
  } catch (e) {}
  process.exit(0);
});
