asbuilt weighed.txt --scale 45 150 45 152 -40 20 --json
