"""Wendlow's asset tools: `python3 -m assetgen` builds the default asset pack from the sources in
assets/ (see generate.py); `python3 -m assetgen.voicecheck` judges its voice lines. Run both from
tools/."""
