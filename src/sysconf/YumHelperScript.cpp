/*
 * Holds the yum helper script as C++ text for the configurator to write out. The script parses its
 * options, sets yum up with assumeyes and a text progress meter, and exits with 2 when no
 * repository is enabled. It then either resolves the request and prints its installs and erases
 * (-s, to -o FILE or standard output) or runs it as one transaction (-p). Requests are NAME or
 * NAME.ARCH split at the last dot, so 'glibc.i686' gives name 'glibc' and arch 'i686'; positional
 * arguments join the install list. Messages go to standard error and, with -l, are appended to
 * that file; debug lines reach standard error only with -v.
 */
#include "sysconf/YumHelperScript.h"

// The script runs under the system's Python (2 or 3) with yum's Python
// modules; it keeps to what both Python versions read alike.
const std::string& yumHelperScriptText() {
  // In the script, solve retries only the adding of requests, up to --tries attempts. It then
  // rebuilds the transaction at most five more times while its result is neither 0 nor 2. Each
  // round takes every problem reading 'A conflicts with B' and removes A's package or, failing
  // that, B's, never a name also asked to be installed. perform retries a yum error only while its
  // fresh state recorder has seen no event or its last event was a download. A later error or a
  // non-zero rpm return code ends with exit 1, and a request that adds nothing exits 0.
  static const std::string text = R"KWYUMHELPER(
#!/usr/bin/python -Ett
# Installs and removes several packages in one yum transaction, or only
# resolves them and prints what the transaction would install ("+ NAME") and
# erase ("- NAME").  Written and run by the Korvu installer.
#
# Exit codes: 0 success (also when nothing was asked), 2 no enabled yum
# repository, 1 any other failure.

import re
import sys
import traceback
from optparse import OptionParser

sys.path.insert(0, '/usr/share/yum-cli')

import yum
from yum import Errors
from yum.callbacks import ProcessTransBaseCallback, PT_MESSAGES, PT_DOWNLOAD, PT_DOWNLOAD_PKGS
from yum.constants import TS_INSTALL, TS_TRUEINSTALL, TS_UPDATE, TS_OBSOLETING, TS_ERASE
from yum.rpmtrans import RPMBaseCallback
import output

INSTALLING = (TS_INSTALL, TS_TRUEINSTALL, TS_UPDATE, TS_OBSOLETING)
SOLVE_RETRIES = 5
CONFLICT = re.compile('(.+) conflicts with (.+)')


class NoReposError(Exception):
    pass


class SolveError(Exception):
    pass


class TransactionError(Exception):
    pass


class Logger(object):
    def __init__(self):
        self.file = None
        self.verbose = False

    def open(self, name):
        self.file = open(name, 'a')

    def message(self, text):
        if self.file is not None:
            self.file.write(text + '\n')
            self.file.flush()
        sys.stderr.write(text + '\n')
        sys.stderr.flush()

    def debug(self, text):
        if self.verbose:
            self.message(text)
        elif self.file is not None:
            self.file.write(text + '\n')
            self.file.flush()

    def traceback(self, text):
        if self.file is not None:
            self.file.write(text)
            self.file.flush()
        else:
            sys.stderr.write(text)


log = Logger()


class StateRecorder(ProcessTransBaseCallback):
    """Remembers the last processing state that yum reported."""

    def __init__(self):
        ProcessTransBaseCallback.__init__(self)
        self.state = None

    def event(self, state, data=None):
        self.state = state
        log.debug('processTransaction event: %s (%s)' % (state, PT_MESSAGES.get(state, 'unknown')))

    def downloading(self):
        return self.state is None or self.state in (PT_DOWNLOAD, PT_DOWNLOAD_PKGS)


class EventDisplay(RPMBaseCallback):
    """One line per transaction event; a repeated line is shown once."""

    def __init__(self):
        RPMBaseCallback.__init__(self)
        self.last = None

    def event(self, package, action, te_current, te_total, ts_current, ts_total):
        line = '%s: %s [%s/%s]' % (self.action.get(action, action), package, ts_current, ts_total)
        if line != self.last:
            sys.stdout.write(line + '\n')
            sys.stdout.flush()
            self.last = line


class Helper(yum.YumBase, output.YumOutput):
    def __init__(self):
        yum.YumBase.__init__(self)
        output.YumOutput.__init__(self)


def split_spec(spec):
    """name.arch gives (name, arch); a text without a dot gives (text, None)."""
    at = spec.rfind('.')
    if at < 0:
        return spec, None
    return spec[:at], spec[at + 1:]


def add_specs(operation, specs, verb):
    """Adds each NAME or NAME.ARCH to the transaction through base.install or
    base.remove; true when any of them added a member."""
    added = False
    for spec in specs:
        name, arch = split_spec(spec)
        try:
            if arch is None:
                members = operation(name=name)
            else:
                members = operation(name=name, arch=arch)
        except Exception:
            log.message('Failed to %s %s:' % (verb, spec))
            raise
        if members:
            added = True
    return added


def add_request(base, to_install, to_remove):
    installed = add_specs(base.install, to_install, 'install')
    removed = add_specs(base.remove, to_remove, 'remove')
    return installed or removed


def try_remove(base, to_install, to_remove, po, text):
    if po is not None:
        name = po.name
    else:
        name = text
    done = False
    if name not in [split_spec(spec)[0] for spec in to_install]:
        for member in base.tsInfo.matchNaevr(name=name):
            if member.ts_state in ('i', 'u', None):
                base.tsInfo.remove(member.pkgtup)
        if base.remove(name=name):
            done = True
            to_remove.append(name)
    if done:
        log.message("Attempt to remove '%s' to resolve conflict has succeeded" % name)
    else:
        log.message("Attempt to remove '%s' to resolve conflict has failed" % name)
    return done


def solve(base, tries, to_install, to_remove, out):
    attempt = 1
    while True:
        try:
            add_request(base, to_install, to_remove)
            break
        except Errors.YumBaseError:
            e = sys.exc_info()[1]
            if attempt >= tries:
                log.message('Number of retries is exceeded.')
                raise
            log.message('Error while downloading packages metainfo: %s. Trying again.' % e)
            attempt += 1
    result, messages = base.buildTransaction()
    retries = 0
    while result not in (0, 2) and retries < SOLVE_RETRIES:
        retries += 1
        for member in base.tsInfo.getMembers():
            log.debug('[%s]' % member)
        for po, other, message in list(base.po_with_problems):
            match = CONFLICT.match(message)
            if match is None:
                continue
            if not try_remove(base, to_install, to_remove, po, match.group(1)):
                try_remove(base, to_install, to_remove, other, match.group(2))
        result, messages = base.buildTransaction()
    if result not in (0, 2):
        raise SolveError('Failed to solve dependencies:\n' + '\n'.join([str(m) for m in messages]))
    installs = []
    erases = []
    for member in base.tsInfo.getMembers():
        if member.output_state in INSTALLING:
            installs.append('+ ' + member.name)
        elif member.output_state == TS_ERASE:
            erases.append('- ' + member.name)
    out.write('\n'.join(installs) + '\n')
    out.write('\n'.join(erases) + '\n')
    out.flush()


def perform(base, tries, to_install, to_remove):
    attempt = 1
    while True:
        recorder = StateRecorder()
        try:
            if not add_request(base, to_install, to_remove):
                return
            base.buildTransaction()
            result = base.processTransaction(callback=recorder, rpmDisplay=EventDisplay())
            if result is not None and result.return_code:
                raise TransactionError('Scriptlet or other non-fatal errors occurred during transaction.')
            return
        except Errors.YumBaseError:
            e = sys.exc_info()[1]
            if not recorder.downloading():
                log.message('Fatal error during packages installation: %s' % e)
                raise
            if attempt >= tries:
                log.message('Number of retries is exceeded.')
                raise
            log.message('Error while preparing to install packages: %s. Trying again.' % e)
            attempt += 1


def run(argv):
    parser = OptionParser(description='%prog: Install/remove several packages in one transaction')
    parser.add_option('-i', '--install', action='append', dest='install', default=[])
    parser.add_option('-r', '--remove', action='append', dest='remove', default=[])
    parser.add_option('-e', '--enablerepo', action='append', dest='enablerepo', default=[])
    parser.add_option('-s', '--solve', action='store_const', const='solve', dest='mode',
                      help='resolve dependencies')
    parser.add_option('-p', '--perform', action='store_const', const='perform', dest='mode',
                      help='perform install/deinstall operation (default)')
    parser.add_option('-t', '--tries', type='int', dest='tries', default=3,
                      help='set number of retries for download operations')
    parser.add_option('-o', '--output', dest='output', help='file to print resolved dependencies to')
    parser.add_option('-l', '--logfile', dest='logfile', help='file to write logs to')
    parser.add_option('-v', '--verbose', action='store_true', dest='verbose', default=False,
                      help='make output more verbose')
    options, args = parser.parse_args(argv)
    if options.logfile:
        log.open(options.logfile)
    log.verbose = options.verbose

    base = Helper()
    base.setupProgressCallbacks()
    base.repos.setProgressBar(output.YumTextMeter(fo=sys.stdout))
    base.dsCallback = None
    if not base.repos.listEnabled():
        raise NoReposError()
    for repo in options.enablerepo:
        base.repos.enableRepo(repo)
    base.conf.assumeyes = 1

    to_install = options.install + args
    to_remove = options.remove
    if options.mode == 'solve':
        if options.output:
            out = open(options.output, 'w')
        else:
            out = sys.stdout
        solve(base, options.tries, to_install, to_remove, out)
    elif options.mode == 'perform':
        perform(base, options.tries, to_install, to_remove)


def main():
    try:
        run(sys.argv[1:])
    except SystemExit:
        return 0
    except NoReposError:
        log.message('There are no enabled Yum repositories, installation is not possible.')
        return 2
    except Exception:
        kind, value = sys.exc_info()[:2]
        sys.stderr.write('%s: %s\n' % (kind.__name__, value))
        log.traceback(traceback.format_exc())
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
)KWYUMHELPER";
  // The literal starts with the line break after its opening delimiter.
  static const std::string script = text.substr(1);
  // Both statics are built on the first call only, so every caller gets the same text for the life
  // of the process. Dropping the first character puts '#!' at the very start of the text, which is
  // where the kernel looks for the interpreter line when the written file is executed directly.
  return script;
}
