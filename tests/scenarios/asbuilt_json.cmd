asbuilt weighed.txt --json
