"""Loaded by Orca's Python at start (this folder is on PYTHONPATH in the
Orca test): Orca writes its debug file in blocks, and the test reads what
it speaks from that file as it goes, so the file named by HX_ORCA_DEBUG_FILE
is opened line-buffered."""
import builtins
import os

_open = builtins.open
_target = os.environ.get("HX_ORCA_DEBUG_FILE")


def _line_buffered_open(file, mode="r", *args, **kwargs):
    if _target and file == _target and "w" in mode and not args and "buffering" not in kwargs:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = _line_buffered_open
