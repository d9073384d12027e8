# The stand-in's command-line output module: the output object, the text
# meter and the cache progress callback, nothing more.

import sys


class YumTextMeter(object):
    def __init__(self, fo=sys.stderr):
        self.fo = fo

    def done(self, text, size):
        self.fo.write("%-60s %10s\n" % (text, size))
        self.fo.flush()


class CacheProgressCallback(object):
    pass


class YumOutput(object):
    def __init__(self):
        pass

    def setupProgressCallbacks(self):
        self.repos.callback = CacheProgressCallback()
        self.repos.setProgressBar(YumTextMeter(fo=sys.stdout))
