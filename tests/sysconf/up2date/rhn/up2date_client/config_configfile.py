# Test stand-in, the layout with ConfigFile only (installed as config.py).
from up2date_client.configfile import ConfigFile
