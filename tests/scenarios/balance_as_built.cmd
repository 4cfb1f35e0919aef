balance weighed.txt --as-built --json
