balance @ROOT@/examples/missing.txt --json
