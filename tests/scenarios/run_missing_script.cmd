run missing.scn
