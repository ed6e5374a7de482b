"""Item icons drawn from the items' own models: the object tree of an item's
template read from the generated content (scene), a small z-buffered
flat-shaded rasteriser (raster), and the look of an icon, its camera, light
and framing (view)."""
