"""A mesh as the renderer reads it: content/meshes/<Name>.json, one line per
submesh array, numbers to 4 decimals. The folder is written whole by
tools/generate_models.py; a file it no longer makes is removed."""

import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content", "meshes")


class Mesh:
    def __init__(self, name, submeshes=1):
        self.name = name
        self.pieces = []
        self.submesh_count = submeshes

    def add(self, *pieces):
        self.pieces += pieces
        return self

    def submeshes(self):
        """Positions and triangles of each submesh; a point is shared by the
        faces of one piece in one submesh, never between pieces."""
        out = [([], []) for _ in range(self.submesh_count)]
        for piece in self.pieces:
            local = [{} for _ in range(self.submesh_count)]
            for face, submesh in piece.faces:
                if submesh >= self.submesh_count:
                    raise ValueError(f"{self.name}: a face of submesh {submesh}, but the mesh has {self.submesh_count}")
                positions, triangles = out[submesh]
                index = local[submesh]
                ids = []
                for i in face:
                    if i not in index:
                        index[i] = len(positions) // 3
                        positions.extend(piece.points[i])
                    ids.append(index[i])
                for k in range(1, len(ids) - 1):
                    triangles.extend((ids[0], ids[k], ids[k + 1]))
        for k, (positions, triangles) in enumerate(out):
            if not triangles:
                raise ValueError(f"{self.name}: submesh {k} is empty")
        return out

    def text(self):
        parts = []
        for positions, triangles in self.submeshes():
            parts.append('  {"positions": [' + ",".join(number(v) for v in positions) + "],\n"
                         '   "triangles": [' + ",".join(str(i) for i in triangles) + "]}")
        return '{"asset": "Mesh", "fields": {"submeshes": [\n' + ",\n".join(parts) + "\n]}}\n"


def number(v):
    text = f"{v:.4f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def write_all(meshes):
    os.makedirs(ROOT, exist_ok=True)
    names = set()
    for mesh in meshes:
        if mesh.name in names:
            raise ValueError(f"two meshes named {mesh.name}")
        names.add(mesh.name)
        with open(os.path.join(ROOT, mesh.name + ".json"), "w", encoding="utf-8") as f:
            f.write(mesh.text())
    for file in sorted(os.listdir(ROOT)):
        if file.endswith(".json") and file[:-5] not in names:
            os.remove(os.path.join(ROOT, file))
