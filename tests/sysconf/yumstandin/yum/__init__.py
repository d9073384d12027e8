# A small stand-in for yum's Python interface over dnf's, for the tests of the
# helper script that the installer writes.  It offers exactly what that
# script uses; anything else raises, naming itself.
#
# The control file /etc/kw-yum-standin holds "KEY VALUE" lines for what dnf
# will not do on demand:
#   metadata-failures N    the next N metadata loads fail (counted down in the file)
#   transaction-failure 1  processing fails once the transaction runs

import re

import dnf
import dnf.callback
import dnf.exceptions
import dnf.transaction
import dnf.yum.rpmtrans

from yum import Errors
from yum.callbacks import PT_DOWNLOAD, PT_GPGCHECK, PT_TEST_TRANS, PT_TRANSACTION
from yum.constants import TS_UPDATE, TS_INSTALL, TS_ERASE, TS_OBSOLETED, TS_UPDATED

CONTROL_FILE = "/etc/kw-yum-standin"


class _Strict(object):
    """Refuses every attribute it does not define."""

    def __getattr__(self, name):
        if name.startswith("__"):
            raise AttributeError(name)
        raise NotImplementedError("yum stand-in: %s.%s is not provided" % (type(self).__name__, name))


def _control():
    values = {}
    try:
        with open(CONTROL_FILE) as f:
            for line in f:
                parts = line.split()
                if len(parts) == 2:
                    values[parts[0]] = parts[1]
    except IOError:
        pass
    return values


def _write_control(values):
    with open(CONTROL_FILE, "w") as f:
        for key in sorted(values):
            f.write("%s %s\n" % (key, values[key]))


def _take_metadata_failure():
    values = _control()
    left = int(values.get("metadata-failures", "0"))
    if left <= 0:
        return False
    values["metadata-failures"] = str(left - 1)
    _write_control(values)
    return True


class PackageObject(_Strict):
    def __init__(self, name, arch="", epoch="0", version="", release="", nevra=None):
        self.name = name
        self.arch = arch
        self.epoch = epoch
        self.version = version
        self.release = release
        self.pkgtup = (name, arch, epoch, version, release)
        self._nevra = nevra

    @classmethod
    def of(cls, pkg):
        return cls(pkg.name, pkg.arch, str(pkg.epoch), pkg.version, pkg.release)

    def __str__(self):
        if self._nevra is not None:
            return self._nevra
        return "%s-%s-%s.%s" % (self.name, self.version, self.release, self.arch)


class TransactionMember(_Strict):
    def __init__(self, po, output_state):
        self.po = po
        self.name = po.name
        self.pkgtup = po.pkgtup
        self.output_state = output_state
        if output_state == TS_ERASE:
            self.ts_state = "e"
        elif output_state in (TS_INSTALL, TS_UPDATE):
            self.ts_state = "u"
        else:
            self.ts_state = None

    def __str__(self):
        return "%s - %s" % (self.po, {TS_INSTALL: "install", TS_UPDATE: "update", TS_ERASE: "erase",
                                      TS_UPDATED: "updated", TS_OBSOLETED: "obsoleted"}.get(self.output_state, "?"))


class TransactionData(_Strict):
    def __init__(self, base):
        self._base = base
        self._members = []

    def getMembers(self):
        return list(self._members)

    def matchNaevr(self, name=None, arch=None, epoch=None, ver=None, rel=None):
        return [m for m in self._members if name is None or m.name == name]

    def remove(self, pkgtup):
        self._members = [m for m in self._members if m.pkgtup != pkgtup]
        self._base._drop_requests(pkgtup[0])


class Repo(_Strict):
    def __init__(self, repo):
        self.id = repo.id
        self._repo = repo


class RepoStorage(_Strict):
    def __init__(self, base):
        self._base = base
        self.callback = None
        self._meter = None

    def listEnabled(self):
        return [Repo(r) for r in self._base.repos.iter_enabled()]

    def enableRepo(self, repoid):
        if repoid not in self._base.repos:
            raise Errors.RepoError("Error getting repository data for %s, repository not found" % repoid)
        self._base.repos[repoid].enable()

    def setProgressBar(self, meter):
        self._meter = meter


class Conf(_Strict):
    def __init__(self):
        self.assumeyes = 0


class _Display(dnf.yum.rpmtrans.TransactionDisplay):
    """Hands dnf's transaction events to a yum-style display."""

    ACTIONS = {
        dnf.transaction.PKG_INSTALL: TS_INSTALL,
        dnf.transaction.PKG_UPGRADE: TS_UPDATE,
        dnf.transaction.PKG_REMOVE: TS_ERASE,
        dnf.transaction.PKG_UPGRADED: TS_UPDATED,
        dnf.transaction.PKG_OBSOLETED: TS_OBSOLETED,
    }

    def __init__(self, display):
        dnf.yum.rpmtrans.TransactionDisplay.__init__(self)
        self._display = display

    def progress(self, package, action, ti_done, ti_total, ts_done, ts_total):
        if self._display is None or action not in self.ACTIONS:
            return
        self._display.event(str(package), self.ACTIONS[action], ti_done, ti_total, ts_done, ts_total)


class _DownloadMeter(dnf.callback.DownloadProgress):
    """Shows package downloads on the text meter the script gave."""

    def __init__(self, meter):
        self._meter = meter

    def start(self, total_files, total_size, total_drpms=0):
        pass

    def progress(self, payload, done):
        pass

    def end(self, payload, status, msg):
        if self._meter is not None:
            self._meter.done(str(payload), payload.download_size)


class TransactionResult(_Strict):
    def __init__(self, return_code):
        self.return_code = return_code


_CONFLICT = re.compile(r"package (\S+)(?: from \S+)? conflicts with (\S+) provided by (\S+)")


def _name_of(nevra):
    return nevra.rsplit("-", 2)[0]


class YumBase(_Strict):
    def __init__(self):
        self._dnf = dnf.Base()
        self._repos = None
        self._sack_filled = False
        self._requests = []  # ("install" | "remove", name, arch)
        self.conf = Conf()
        self.tsInfo = TransactionData(self)
        self.po_with_problems = set()
        self.dsCallback = None

    # --- configuration and repositories

    def _setup(self):
        if self._repos is None:
            self._dnf.conf.read()
            self._dnf.conf.substitutions.update_from_etc(self._dnf.conf.installroot)
            if not self._dnf.conf.releasever:
                self._dnf.conf.releasever = "8"
            self._dnf.conf.assumeyes = True
            self._dnf.read_all_repos()
            self._repos = RepoStorage(self._dnf)
        return self._repos

    @property
    def repos(self):
        return self._setup()

    def _fill_sack(self):
        self._setup()
        if _take_metadata_failure():
            raise Errors.RepoError("Cannot retrieve repository metadata (repomd.xml) (stand-in failure)")
        if self._sack_filled:
            return
        try:
            self._dnf.fill_sack(load_system_repo=True, load_available_repos=True)
        except dnf.exceptions.Error as e:
            raise Errors.RepoError(str(e))
        self._sack_filled = True

    # --- requests

    def _query(self, name, arch):
        q = self._dnf.sack.query().filter(name=name)
        if arch:
            q = q.filter(arch=arch)
        return q

    def install(self, name=None, arch=None):
        self._fill_sack()
        q = self._query(name, arch)
        available = q.available().latest()
        if not available:
            raise Errors.InstallError("No package %s available." % (name if not arch else name + "." + arch))
        best = sorted(available, key=lambda p: p.evr, reverse=False)[-1]
        if any(p.evr_cmp(best) >= 0 for p in q.installed()):
            return []
        self._requests.append(("install", name, arch))
        state = TS_UPDATE if q.installed() else TS_INSTALL
        member = TransactionMember(PackageObject.of(best), state)
        self.tsInfo._members.append(member)
        return [member]

    def remove(self, name=None, arch=None):
        self._fill_sack()
        installed = self._query(name, arch).installed()
        if not installed:
            return []
        self._requests.append(("remove", name, arch))
        members = [TransactionMember(PackageObject.of(p), TS_ERASE) for p in installed]
        self.tsInfo._members.extend(members)
        return members

    def _drop_requests(self, name):
        self._requests = [r for r in self._requests if not (r[0] == "install" and r[1] == name)]

    # --- resolution

    def buildTransaction(self):
        self.po_with_problems = set()
        if not self._requests:
            self.tsInfo._members = []
            return 0, ["Nothing to do"]
        self._fill_sack()
        self._dnf.reset(goal=True)
        for kind, name, arch in self._requests:
            spec = name if not arch else name + "." + arch
            if kind == "install" and self._query(name, arch).installed():
                # yum's install of an installed name updates it; dnf's does not.
                self._dnf.upgrade(spec)
            elif kind == "install":
                self._dnf.install(spec)
            else:
                self._dnf.remove(spec)
        try:
            # Erasing a package takes what needs it along, as yum does.
            self._dnf.resolve(allow_erasing=any(r[0] == "remove" for r in self._requests))
        except dnf.exceptions.DepsolveError as e:
            messages = []
            for rules in self._dnf._goal.problem_rules():
                for rule in rules:
                    match = _CONFLICT.search(rule)
                    if match is None:
                        continue
                    first = PackageObject(_name_of(match.group(1)), nevra=match.group(1))
                    second = PackageObject(_name_of(match.group(3)), nevra=match.group(3))
                    message = "%s conflicts with %s" % (first, second)
                    self.po_with_problems.add((first, second, message))
                    messages.append(message)
            if not messages:
                messages = [line.strip() for line in str(e).splitlines() if line.strip()]
            return 1, messages
        members = []
        for tsi in self._dnf.transaction:
            state = {
                dnf.transaction.PKG_INSTALL: TS_INSTALL,
                dnf.transaction.PKG_UPGRADE: TS_UPDATE,
                dnf.transaction.PKG_REMOVE: TS_ERASE,
                dnf.transaction.PKG_UPGRADED: TS_UPDATED,
                dnf.transaction.PKG_OBSOLETED: TS_OBSOLETED,
            }.get(tsi.action)
            if state is not None:
                members.append(TransactionMember(PackageObject.of(tsi.pkg), state))
        self.tsInfo._members = members
        if not members:
            return 0, ["Nothing to do"]
        return 2, ["Success - deps resolved"]

    def processTransaction(self, callback=None, rpmDisplay=None):
        if self._dnf.transaction is None:
            raise Errors.YumBaseError("No resolved transaction to process")
        if callback is not None:
            callback.event(PT_DOWNLOAD)
        try:
            downloads = list(self._dnf.transaction.install_set)
            meter = self.repos._meter
            self._dnf.download_packages(downloads, _DownloadMeter(meter) if meter is not None else None)
        except dnf.exceptions.Error as e:
            raise Errors.YumBaseError(str(e))
        for state in (PT_GPGCHECK, PT_TEST_TRANS, PT_TRANSACTION):
            if callback is not None:
                callback.event(state)
        if _control().get("transaction-failure") == "1":
            raise Errors.YumBaseError("Could not run transaction (stand-in failure)")
        try:
            self._dnf.do_transaction(display=[_Display(rpmDisplay)])
        except dnf.exceptions.Error as e:
            raise Errors.YumBaseError(str(e))
        return TransactionResult(0)
