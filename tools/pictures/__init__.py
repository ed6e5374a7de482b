"""The interface pictures of the screens, drawn by code: shapes as signed
distances, a canvas that fills them antialiased, a PNG writer, and the
painters of every picture (frames of panels and buttons, icons, pickups,
prizes), looked up by the texture's name in catalogue.PAINTERS."""
