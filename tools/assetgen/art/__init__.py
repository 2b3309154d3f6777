"""Pictures as SVG drawn in Python: the screens' art, and the particle emitters with their textures."""
