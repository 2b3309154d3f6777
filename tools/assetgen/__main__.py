import sys

from assetgen.generate import main

sys.exit(main())
