asbuilt weighed.txt --scale 45 150 45 -152
