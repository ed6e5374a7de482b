"""The game's meshes, made by code: see tools/generate_models.py."""
