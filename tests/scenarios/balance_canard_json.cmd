balance canard.txt --json
