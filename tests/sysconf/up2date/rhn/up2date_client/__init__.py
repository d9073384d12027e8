# Test stand-in of up2date's client package (only what the installer's
# configure script uses).
