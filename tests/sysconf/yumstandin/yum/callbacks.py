# Processing states reported while a transaction is processed.

PT_DOWNLOAD = 10
PT_DOWNLOAD_PKGS = 11
PT_GPGCHECK = 20
PT_TEST_TRANS = 30
PT_TRANSACTION = 40

PT_MESSAGES = {
    PT_DOWNLOAD: "Downloading packages",
    PT_GPGCHECK: "Checking signatures",
    PT_TEST_TRANS: "Running transaction check",
    PT_TRANSACTION: "Running transaction",
}


class ProcessTransBaseCallback(object):
    def event(self, state, data=None):
        pass
