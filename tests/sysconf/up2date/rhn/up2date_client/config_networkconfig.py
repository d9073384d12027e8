# Test stand-in, the layout with NetworkConfig (installed as config.py).
from up2date_client.configfile import ConfigFile


class NetworkConfig(ConfigFile):
    pass
