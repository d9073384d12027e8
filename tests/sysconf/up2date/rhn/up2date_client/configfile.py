# Test stand-in: up2date's configuration as "key=value" lines.  A value with
# ";" in it is a list (";"-separated, empty items dropped), digits are a
# number, anything else a text.  Comment and other lines are kept as they are.
# Saving writes a list as its items each followed by ";", and puts a comment
# line naming the class that saved it first.


class ConfigFile(object):
    def __init__(self, filename=None):
        self.filename = filename
        self.lines = []    # ("raw", text) or ("key", name)
        self.values = {}
        if filename:
            self.load(filename)

    def load(self, filename=None):
        if filename:
            self.filename = filename
        self.lines = []
        self.values = {}
        f = open(self.filename)
        try:
            for line in f.read().splitlines():
                if line.startswith("# saved by "):
                    continue
                key, sep, value = line.partition("=")
                key = key.strip()
                if not sep or not key or key.startswith("#"):
                    self.lines.append(("raw", line))
                    continue
                if key not in self.values:
                    self.lines.append(("key", key))
                self.values[key] = self.parse(value.strip())
        finally:
            f.close()

    @staticmethod
    def parse(value):
        if ";" in value:
            return [item.strip() for item in value.split(";") if item.strip()]
        if value.isdigit():
            return int(value)
        return value

    @staticmethod
    def format(value):
        if isinstance(value, (list, tuple)):
            return "".join(str(item) + ";" for item in value)
        return str(value)

    def __getitem__(self, name):
        return self.values[name]

    def __setitem__(self, name, value):
        if name not in self.values:
            self.lines.append(("key", name))
        self.values[name] = value

    def __contains__(self, name):
        return name in self.values

    def has_key(self, name):
        return name in self.values

    def keys(self):
        return [name for kind, name in self.lines if kind == "key"]

    def save(self):
        out = ["# saved by " + self.__class__.__name__]
        for kind, text in self.lines:
            out.append(text if kind == "raw" else text + "=" + self.format(self.values[text]))
        f = open(self.filename, "w")
        try:
            f.write("\n".join(out) + "\n")
        finally:
            f.close()
