// Compiles the folder's precompiled header once.
