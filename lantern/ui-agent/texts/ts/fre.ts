<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>global</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Réessayer la connexion</translation>
    </message>
    <message>
        <source>Edit connection</source>
        <translation>Modifier la connexion</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>View backup status</source>
        <translation>Afficher l'état de la sauvegarde</translation>
    </message>
    <message>
        <source>This application is already opened by another user.</source>
        <translation>Cette application est déjà ouverte par un autre utilisateur.</translation>
    </message>
    <message>
        <source>Harbrix</source>
        <translation>Harbrix</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Restore portal</source>
        <translation>Portail de restauration</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Change the backup type</source>
        <translation>Changer le type de sauvegarde</translation>
    </message>
    <message>
        <source>Harbrix agent backs up this device to the backup server.</source>
        <translation>L'agent Harbrix sauvegarde cet appareil sur le serveur de sauvegarde.</translation>
    </message>
    <message>
        <source>Server address</source>
        <translation>Adresse du serveur</translation>
    </message>
    <message>
        <source>Server address:</source>
        <translation>Adresse du serveur :</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>Backup destination</source>
        <translation>Destination de la sauvegarde</translation>
    </message>
    <message>
        <source>Backup source type</source>
        <translation>Type de source de sauvegarde</translation>
    </message>
    <message>
        <source>Bare-metal backup</source>
        <translation>Sauvegarde complète (bare metal)</translation>
    </message>
    <message>
        <source>Custom volume %1</source>
        <translation>Volume personnalisé %1</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>System volumes backup</source>
        <translation>Sauvegarde des volumes système</translation>
    </message>
    <message>
        <source>System volumes</source>
        <translation>Volumes système</translation>
    </message>
    <message>
        <source>Backup type</source>
        <translation>Type de sauvegarde</translation>
    </message>
    <message>
        <source>PC</source>
        <translation>PC</translation>
    </message>
    <message>
        <source>Physical server</source>
        <translation>Serveur physique</translation>
    </message>
    <message>
        <source>Once log out, connection from this device will be cut off. Are you sure you want to continue?</source>
        <translation>Après la déconnexion, la connexion de cet appareil sera coupée. Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Event</source>
        <translation>Événement</translation>
    </message>
    <message>
        <source>Closing this application will not stop the warden. </source>
        <translation>La fermeture de cette application n'arrête pas le service warden. </translation>
    </message>
    <message>
        <source>Please enter the administrator's username and password to proceed.</source>
        <translation>Veuillez saisir le nom d'utilisateur et le mot de passe de l'administrateur pour continuer.</translation>
    </message>
    <message>
        <source>Log in with your account to proceed</source>
        <translation>Connectez-vous avec votre compte pour continuer</translation>
    </message>
    <message>
        <source>Last backup time:</source>
        <translation>Dernière sauvegarde :</translation>
    </message>
    <message>
        <source>Next backup time:</source>
        <translation>Prochaine sauvegarde :</translation>
    </message>
    <message>
        <source>No backup schedule</source>
        <translation>Aucune planification de sauvegarde</translation>
    </message>
    <message>
        <source>Please log in to Orla and set up your 2-step verification first.</source>
        <translation>Veuillez vous connecter à Orla et configurer d'abord votre validation en deux étapes.</translation>
    </message>
    <message>
        <source>Enter a 6-digit verification code</source>
        <translation>Saisissez un code de vérification à 6 chiffres</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Groups with permission to restore </source>
        <translation>Groupes autorisés à restaurer </translation>
    </message>
    <message>
        <source>Users with permission to restore</source>
        <translation>Utilisateurs autorisés à restaurer</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>Traitement en cours...</translation>
    </message>
    <message>
        <source>Recent activities</source>
        <translation>Activités récentes</translation>
    </message>
    <message>
        <source>Retention policy</source>
        <translation>Règle de conservation</translation>
    </message>
    <message>
        <source>Server information</source>
        <translation>Informations sur le serveur</translation>
    </message>
    <message>
        <source>Backing up...</source>
        <translation>Sauvegarde en cours...</translation>
    </message>
    <message>
        <source>Completed</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Error </source>
        <translation>Erreur </translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactif</translation>
    </message>
    <message>
        <source>Partially complete</source>
        <translation>Partiellement terminée</translation>
    </message>
    <message>
        <source>Restoring... </source>
        <translation>Restauration en cours... </translation>
    </message>
    <message>
        <source>Taking snapshot...</source>
        <translation>Création d'un instantané...</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Date &amp; Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Failed to upgrade warden. Please contact Velmarin Technical Support for assistance.</source>
        <translation>La mise à niveau de warden a échoué. Veuillez contacter le support technique de Velmarin.</translation>
    </message>
    <message>
        <source>Upgrading warden database. Please keep this window open if you wish to launch the agent automatically after upgrade.</source>
        <translation>Mise à niveau de la base de données de warden. Gardez cette fenêtre ouverte si vous souhaitez que l'agent démarre automatiquement après la mise à niveau.</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d'utilisateur</translation>
    </message>
    <message>
        <source>Username:</source>
        <translation>Nom d'utilisateur :</translation>
    </message>
    <message>
        <source>Connecting to server... </source>
        <translation>Connexion au serveur... </translation>
    </message>
    <message>
        <source>Disconnecting...</source>
        <translation>Déconnexion...</translation>
    </message>
    <message>
        <source>Connect to a backup server here</source>
        <translation>Connectez-vous ici à un serveur de sauvegarde</translation>
    </message>
    <message>
        <source>Welcome to the Velmarin Harbrix agent wizard</source>
        <translation>Bienvenue dans l'assistant de l'agent Velmarin Harbrix</translation>
    </message>
    <message>
        <source>Your backup task will be created upon confirmation</source>
        <translation>Votre tâche de sauvegarde sera créée après confirmation</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Edit Backup Type</source>
        <translation>Modifier le type de sauvegarde</translation>
    </message>
    <message>
        <source>Authentication failed.</source>
        <translation>Échec de l'authentification.</translation>
    </message>
    <message>
        <source>Unable to retrieve server information. Please contact Velmarin Technical Support.</source>
        <translation>Impossible d'obtenir les informations du serveur. Veuillez contacter le support technique de Velmarin.</translation>
    </message>
    <message>
        <source>Connecting to a different server is not allowed. To change to another server, please log out to proceed.</source>
        <translation>La connexion à un autre serveur n'est pas autorisée. Pour changer de serveur, veuillez d'abord vous déconnecter.</translation>
    </message>
    <message>
        <source>Internet error. Please check your Internet connection. If the problem remains, please contact the administrator to check the Internet status of the server.</source>
        <translation>Erreur Internet. Veuillez vérifier votre connexion Internet. Si le problème persiste, demandez à l'administrateur de vérifier la connexion Internet du serveur.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination may be encrypted or not in Btrfs volume. Please contact the admin for help.</source>
        <translation>Impossible de créer la tâche. La destination est peut-être chiffrée ou ne se trouve pas sur un volume Btrfs. Veuillez contacter l'administrateur.</translation>
    </message>
    <message>
        <source>The task cannot be created due to an unexpected error. Please contact Velmarin Technical Support.</source>
        <translation>La tâche ne peut pas être créée en raison d'une erreur inattendue. Veuillez contacter le support technique de Velmarin.</translation>
    </message>
    <message>
        <source>Failed to create a task. The destination does not exist. Please contact the admin for help.</source>
        <translation>Impossible de créer la tâche. La destination n'existe pas. Veuillez contacter l'administrateur.</translation>
    </message>
    <message>
        <source>The current device has been removed from the server. Please contact your administrator for further assistance.</source>
        <translation>L'appareil actuel a été supprimé du serveur. Veuillez contacter votre administrateur pour obtenir de l'aide.</translation>
    </message>
    <message>
        <source>Changing backup server is not permitted.</source>
        <translation>Le changement de serveur de sauvegarde n'est pas autorisé.</translation>
    </message>
    <message>
        <source>The disk on the server is full. Please contact the administrator to fix this problem.</source>
        <translation>Le disque du serveur est plein. Veuillez contacter l'administrateur pour résoudre ce problème.</translation>
    </message>
    <message>
        <source>Failed to edit the connection.</source>
        <translation>Impossible de modifier la connexion.</translation>
    </message>
    <message>
        <source>You are not authorized to use this service. (Reason:%1)</source>
        <translation>Vous n'êtes pas autorisé à utiliser ce service. (Raison :%1)</translation>
    </message>
    <message>
        <source>The verification code you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Le code de vérification saisi est incorrect. Veuillez vérifier les informations saisies et réessayer.</translation>
    </message>
    <message>
        <source>Unauthorized IP address.</source>
        <translation>Adresse IP non autorisée.</translation>
    </message>
    <message>
        <source>This IP address is not authorized for connection. Please enter a valid IP address.</source>
        <translation>Cette adresse IP n'est pas autorisée à se connecter. Veuillez saisir une adresse IP valide.</translation>
    </message>
    <message>
        <source>This IP address has been blocked because it has reached the maximum number of failed login attempts allowed within a specific time period. Please contact the system administrator.</source>
        <translation>Cette adresse IP a été bloquée car elle a atteint le nombre maximal d'échecs de connexion autorisés sur une période donnée. Veuillez contacter l'administrateur système.</translation>
    </message>
    <message>
        <source>Quota reached on the backup destination.</source>
        <translation>Quota atteint sur la destination de la sauvegarde.</translation>
    </message>
    <message>
        <source>Backup destination is out of free space.</source>
        <translation>La destination de la sauvegarde n'a plus d'espace libre.</translation>
    </message>
    <message>
        <source>The service cannot be activated normally. Please reboot your device and try again. If the problem remains, please contact Velmarin Technical Support. </source>
        <translation>Le service ne peut pas démarrer normalement. Veuillez redémarrer votre appareil et réessayer. Si le problème persiste, contactez le support technique de Velmarin. </translation>
    </message>
    <message>
        <source>You have used up your quota of capacity. Please contact the administrator for extra space.</source>
        <translation>Vous avez épuisé votre quota d'espace. Veuillez contacter l'administrateur pour obtenir de l'espace supplémentaire.</translation>
    </message>
    <message>
        <source>Cannot connect to the domain or LDAP server. Please make sure the domain or LDAP server is on.</source>
        <translation>Impossible de se connecter au serveur de domaine ou LDAP. Veuillez vérifier que le serveur de domaine ou LDAP est allumé.</translation>
    </message>
    <message>
        <source>The domain or LDAP server is off.</source>
        <translation>Le serveur de domaine ou LDAP est éteint.</translation>
    </message>
    <message>
        <source>Unable to create the task because the folder already contains backup data. Please relink the folder first.</source>
        <translation>Impossible de créer la tâche car le dossier contient déjà des données de sauvegarde. Veuillez d'abord réassocier le dossier.</translation>
    </message>
    <message>
        <source>Unknown error. Please contact Velmarin Technical Support.</source>
        <translation>Erreur inconnue. Veuillez contacter le support technique de Velmarin.</translation>
    </message>
    <message>
        <source>Your account has been disabled.</source>
        <translation>Votre compte a été désactivé.</translation>
    </message>
    <message>
        <source>Your account has been disabled. Please contact the administrator.</source>
        <translation>Votre compte a été désactivé. Veuillez contacter l'administrateur.</translation>
    </message>
    <message>
        <source>Login privilege is required. </source>
        <translation>Le droit de connexion est requis. </translation>
    </message>
    <message>
        <source>User not found.</source>
        <translation>Utilisateur introuvable.</translation>
    </message>
    <message>
        <source>The username you entered has been modified. Please contact the administrator for the latest username information.</source>
        <translation>Le nom d'utilisateur saisi a été modifié. Veuillez demander le nom d'utilisateur actuel à l'administrateur.</translation>
    </message>
    <message>
        <source>The username or password you entered is incorrect. Please make sure you enter the correct information and try again.</source>
        <translation>Le nom d'utilisateur ou le mot de passe saisi est incorrect. Veuillez vérifier les informations saisies et réessayer.</translation>
    </message>
    <message>
        <source>The current package version on the server is older. Please update the package on the server or contact Velmarin Technical Support for assistance.</source>
        <translation>La version du paquet sur le serveur est plus ancienne. Veuillez mettre à jour le paquet sur le serveur ou contacter le support technique de Velmarin.</translation>
    </message>
    <message>
        <source>The current version of the agent is older. Please update the agent.</source>
        <translation>La version de l'agent est plus ancienne. Veuillez mettre à jour l'agent.</translation>
    </message>
    <message>
        <source>Connected to the server %1 via the account %2.</source>
        <translation>Connecté au serveur %1 avec le compte %2.</translation>
    </message>
    <message>
        <source>The agent failed to be updated.</source>
        <translation>La mise à jour de l'agent a échoué.</translation>
    </message>
    <message>
        <source>%1 is running.</source>
        <translation>%1 est en cours d'exécution.</translation>
    </message>
    <message>
        <source>Enable proxy authentication</source>
        <translation>Activer l'authentification du proxy</translation>
    </message>
    <message>
        <source>Proxy</source>
        <translation>Proxy</translation>
    </message>
    <message>
        <source>Server IP</source>
        <translation>IP du serveur</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Manual setup</source>
        <translation>Configuration manuelle</translation>
    </message>
    <message>
        <source>No proxy</source>
        <translation>Pas de proxy</translation>
    </message>
    <message>
        <source>Auto-detect</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>Proxy Settings</source>
        <translation>Paramètres du proxy</translation>
    </message>
    <message>
        <source>Edit Connection</source>
        <translation>Modifier la connexion</translation>
    </message>
    <message>
        <source>The server {server} was added.</source>
        <translation>Le serveur {server} a été ajouté.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was added.</source>
        <translation>L'hôte vSphere {server} a été ajouté.</translation>
    </message>
    <message>
        <source>Transfer speed of device {device_name}: {speed}.</source>
        <translation>Vitesse de transfert de l'appareil {device_name} : {speed}.</translation>
    </message>
    <message>
        <source>Deduplication speed of task {task}: {speed}.</source>
        <translation>Vitesse de déduplication de la tâche {task} : {speed}.</translation>
    </message>
    <message>
        <source>The template {template} was applied to device {device_name}.</source>
        <translation>Le modèle {template} a été appliqué à l'appareil {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} connected.</source>
        <translation>L'appareil {device_name} s'est connecté.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was canceled.</source>
        <translation>La déduplication de l'appareil {device_name} a été annulée.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} failed.</source>
        <translation>La déduplication de l'appareil {device_name} a échoué.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} has started.</source>
        <translation>La déduplication de l'appareil {device_name} a démarré.</translation>
    </message>
    <message>
        <source>Deduplication for device {device_name} was completed.</source>
        <translation>La déduplication de l'appareil {device_name} est terminée.</translation>
    </message>
    <message>
        <source>The virtual machine of device {device_name} was exported.</source>
        <translation>La machine virtuelle de l'appareil {device_name} a été exportée.</translation>
    </message>
    <message>
        <source>Device {device_name} logged out.</source>
        <translation>L'appareil {device_name} s'est déconnecté.</translation>
    </message>
    <message>
        <source>Device {device_name} was not found.</source>
        <translation>L'appareil {device_name} est introuvable.</translation>
    </message>
    <message>
        <source>Device {device_name} is offline.</source>
        <translation>L'appareil {device_name} est hors ligne.</translation>
    </message>
    <message>
        <source>Device {device_name} was opened in Pemberlin.</source>
        <translation>L'appareil {device_name} a été ouvert dans Pemberlin.</translation>
    </message>
    <message>
        <source>The PC {device_name} is offline.</source>
        <translation>Le PC {device_name} est hors ligne.</translation>
    </message>
    <message>
        <source>Device {device_name} was removed.</source>
        <translation>L'appareil {device_name} a été supprimé.</translation>
    </message>
    <message>
        <source>Another backup task is running.</source>
        <translation>Une autre tâche de sauvegarde est en cours d'exécution.</translation>
    </message>
    <message>
        <source>Another restore task is running.</source>
        <translation>Une autre tâche de restauration est en cours d'exécution.</translation>
    </message>
    <message>
        <source>Authentication with the SSH key failed.</source>
        <translation>Échec de l'authentification avec la clé SSH.</translation>
    </message>
    <message>
        <source>The connection was aborted.</source>
        <translation>La connexion a été interrompue.</translation>
    </message>
    <message>
        <source>The connection was refused.</source>
        <translation>La connexion a été refusée.</translation>
    </message>
    <message>
        <source>Could not resolve the host name.</source>
        <translation>Impossible de résoudre le nom d'hôte.</translation>
    </message>
    <message>
        <source>A database error occurred.</source>
        <translation>Une erreur de base de données s'est produite.</translation>
    </message>
    <message>
        <source>The backup repository is missing.</source>
        <translation>Le référentiel de sauvegarde est introuvable.</translation>
    </message>
    <message>
        <source>The upgrade failed.</source>
        <translation>La mise à niveau a échoué.</translation>
    </message>
    <message>
        <source>The quota is not enough.</source>
        <translation>Le quota est insuffisant.</translation>
    </message>
    <message>
        <source>Failed to read the file.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <source>Failed to set the access control list.</source>
        <translation>Impossible de définir la liste de contrôle d'accès.</translation>
    </message>
    <message>
        <source>Failed to set the file attributes.</source>
        <translation>Impossible de définir les attributs du fichier.</translation>
    </message>
    <message>
        <source>Failed to write the file.</source>
        <translation>Impossible d'écrire le fichier.</translation>
    </message>
    <message>
        <source>Failed to list the folder.</source>
        <translation>Impossible d'afficher le contenu du dossier.</translation>
    </message>
    <message>
        <source>The file name is too long.</source>
        <translation>Le nom du fichier est trop long.</translation>
    </message>
    <message>
        <source>The file type is not supported.</source>
        <translation>Ce type de fichier n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>The folder is invalid.</source>
        <translation>Le dossier n'est pas valide.</translation>
    </message>
    <message>
        <source>No permission to access the folder.</source>
        <translation>Vous n'êtes pas autorisé à accéder au dossier.</translation>
    </message>
    <message>
        <source>The folder permissions are insufficient.</source>
        <translation>Les autorisations du dossier sont insuffisantes.</translation>
    </message>
    <message>
        <source>The folder type is not supported.</source>
        <translation>Ce type de dossier n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>The folder is in use.</source>
        <translation>Le dossier est en cours d'utilisation.</translation>
    </message>
    <message>
        <source>The SSH key is invalid.</source>
        <translation>La clé SSH n'est pas valide.</translation>
    </message>
    <message>
        <source>The SSH key is invalid or its passphrase is missing.</source>
        <translation>La clé SSH n'est pas valide ou sa phrase secrète est manquante.</translation>
    </message>
    <message>
        <source>Initializing...</source>
        <translation>Initialisation...</translation>
    </message>
    <message>
        <source>An input or output error occurred.</source>
        <translation>Une erreur d'entrée/sortie s'est produite.</translation>
    </message>
    <message>
        <source>An Internet error occurred.</source>
        <translation>Une erreur Internet s'est produite.</translation>
    </message>
    <message>
        <source>The operation was interrupted.</source>
        <translation>L'opération a été interrompue.</translation>
    </message>
    <message>
        <source>The value is invalid.</source>
        <translation>La valeur n'est pas valide.</translation>
    </message>
    <message>
        <source>The account is invalid.</source>
        <translation>Le compte n'est pas valide.</translation>
    </message>
    <message>
        <source>The volume is invalid.</source>
        <translation>Le volume n'est pas valide.</translation>
    </message>
    <message>
        <source>Failed to list the modules.</source>
        <translation>Impossible d'afficher la liste des modules.</translation>
    </message>
    <message>
        <source>The local backup folder was not found.</source>
        <translation>Le dossier de sauvegarde local est introuvable.</translation>
    </message>
    <message>
        <source>The local path already exists.</source>
        <translation>Le chemin local existe déjà.</translation>
    </message>
    <message>
        <source>The local path is a folder.</source>
        <translation>Le chemin local est un dossier.</translation>
    </message>
    <message>
        <source>No permission to access the local path.</source>
        <translation>Vous n'êtes pas autorisé à accéder au chemin local.</translation>
    </message>
    <message>
        <source>There is not enough local space.</source>
        <translation>L'espace local est insuffisant.</translation>
    </message>
    <message>
        <source>The local path is not a folder.</source>
        <translation>Le chemin local n'est pas un dossier.</translation>
    </message>
    <message>
        <source>The local path was not found.</source>
        <translation>Le chemin local est introuvable.</translation>
    </message>
    <message>
        <source>There is no route to the host.</source>
        <translation>Aucune route vers l'hôte.</translation>
    </message>
    <message>
        <source>No version is available.</source>
        <translation>Aucune version n'est disponible.</translation>
    </message>
    <message>
        <source>No SSH key was selected.</source>
        <translation>Aucune clé SSH n'a été sélectionnée.</translation>
    </message>
    <message>
        <source>Access control lists are not supported.</source>
        <translation>Les listes de contrôle d'accès ne sont pas prises en charge.</translation>
    </message>
    <message>
        <source>Extended attributes are not supported.</source>
        <translation>Les attributs étendus ne sont pas pris en charge.</translation>
    </message>
    <message>
        <source>The task {task} was created.</source>
        <translation>La tâche {task} a été créée.</translation>
    </message>
    <message>
        <source>The backup folder of task {task} was changed.</source>
        <translation>Le dossier de sauvegarde de la tâche {task} a été modifié.</translation>
    </message>
    <message>
        <source>The bandwidth setting of task {task} was changed.</source>
        <translation>Le paramètre de bande passante de la tâche {task} a été modifié.</translation>
    </message>
    <message>
        <source>The task {task} was renamed to {new_task}.</source>
        <translation>La tâche {task} a été renommée en {new_task}.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned off.</source>
        <translation>La planification de la tâche {task} a été désactivée.</translation>
    </message>
    <message>
        <source>The schedule of task {task} was turned on.</source>
        <translation>La planification de la tâche {task} a été activée.</translation>
    </message>
    <message>
        <source>The task {task} was removed.</source>
        <translation>La tâche {task} a été supprimée.</translation>
    </message>
    <message>
        <source>Only part of the files were transferred.</source>
        <translation>Seule une partie des fichiers a été transférée.</translation>
    </message>
    <message>
        <source>The operation is not supported.</source>
        <translation>Cette opération n'est pas prise en charge.</translation>
    </message>
    <message>
        <source>The password is incorrect.</source>
        <translation>Le mot de passe est incorrect.</translation>
    </message>
    <message>
        <source>Failed to set the access control list of {path}.</source>
        <translation>Impossible de définir la liste de contrôle d'accès de {path}.</translation>
    </message>
    <message>
        <source>Failed to set the attributes of {path}.</source>
        <translation>Impossible de définir les attributs de {path}.</translation>
    </message>
    <message>
        <source>Permission denied.</source>
        <translation>Autorisation refusée.</translation>
    </message>
    <message>
        <source>The remote folder permissions are insufficient.</source>
        <translation>Les autorisations du dossier distant sont insuffisantes.</translation>
    </message>
    <message>
        <source>The backup repository was moved.</source>
        <translation>Le référentiel de sauvegarde a été déplacé.</translation>
    </message>
    <message>
        <source>The rsync command was not found.</source>
        <translation>La commande rsync est introuvable.</translation>
    </message>
    <message>
        <source>A backup task is already running.</source>
        <translation>Une tâche de sauvegarde est déjà en cours d'exécution.</translation>
    </message>
    <message>
        <source>A restore task is already running.</source>
        <translation>Une tâche de restauration est déjà en cours d'exécution.</translation>
    </message>
    <message>
        <source>A server error occurred.</source>
        <translation>Une erreur de serveur s'est produite.</translation>
    </message>
    <message>
        <source>The backup folder on the server was not found.</source>
        <translation>Le dossier de sauvegarde est introuvable sur le serveur.</translation>
    </message>
    <message>
        <source>The server denied this IP address.</source>
        <translation>Le serveur a refusé cette adresse IP.</translation>
    </message>
    <message>
        <source>The server device or resource is busy.</source>
        <translation>Le périphérique ou la ressource du serveur est occupé.</translation>
    </message>
    <message>
        <source>The server is disabled.</source>
        <translation>Le serveur est désactivé.</translation>
    </message>
    <message>
        <source>The path already exists on the server.</source>
        <translation>Le chemin existe déjà sur le serveur.</translation>
    </message>
    <message>
        <source>The server received an invalid option.</source>
        <translation>Le serveur a reçu une option non valide.</translation>
    </message>
    <message>
        <source>The server path is a folder.</source>
        <translation>Le chemin sur le serveur est un dossier.</translation>
    </message>
    <message>
        <source>No permission on the server.</source>
        <translation>Aucune autorisation sur le serveur.</translation>
    </message>
    <message>
        <source>There is not enough space on the server.</source>
        <translation>L'espace sur le serveur est insuffisant.</translation>
    </message>
    <message>
        <source>The server path is not a folder.</source>
        <translation>Le chemin sur le serveur n'est pas un dossier.</translation>
    </message>
    <message>
        <source>The server path was not found.</source>
        <translation>Le chemin sur le serveur est introuvable.</translation>
    </message>
    <message>
        <source>The server is offline.</source>
        <translation>Le serveur est hors ligne.</translation>
    </message>
    <message>
        <source>The server is in use.</source>
        <translation>Le serveur est en cours d'utilisation.</translation>
    </message>
    <message>
        <source>Failed to set the attributes.</source>
        <translation>Impossible de définir les attributs.</translation>
    </message>
    <message>
        <source>The shared folder type is not supported.</source>
        <translation>Ce type de dossier partagé n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>The shared folder is not mounted.</source>
        <translation>Le dossier partagé n'est pas monté.</translation>
    </message>
    <message>
        <source>There is not enough space.</source>
        <translation>L'espace est insuffisant.</translation>
    </message>
    <message>
        <source>Failed to upload the SSH key.</source>
        <translation>Impossible d'envoyer la clé SSH.</translation>
    </message>
    <message>
        <source>The secure connection was refused.</source>
        <translation>La connexion sécurisée a été refusée.</translation>
    </message>
    <message>
        <source>The certificate could not be verified.</source>
        <translation>Impossible de vérifier le certificat.</translation>
    </message>
    <message>
        <source>A system error occurred.</source>
        <translation>Une erreur système s'est produite.</translation>
    </message>
    <message>
        <source>The task failed to run.</source>
        <translation>L'exécution de la tâche a échoué.</translation>
    </message>
    <message>
        <source>The task name is already in use.</source>
        <translation>Ce nom de tâche est déjà utilisé.</translation>
    </message>
    <message>
        <source>The connection test failed.</source>
        <translation>Le test de connexion a échoué.</translation>
    </message>
    <message>
        <source>The operation timed out.</source>
        <translation>Le délai d'attente de l'opération a expiré.</translation>
    </message>
    <message>
        <source>Too many errors occurred.</source>
        <translation>Trop d'erreurs se sont produites.</translation>
    </message>
    <message>
        <source>Unable to connect to the service.</source>
        <translation>Impossible de se connecter au service.</translation>
    </message>
    <message>
        <source>An unknown error occurred.</source>
        <translation>Une erreur inconnue s'est produite.</translation>
    </message>
    <message>
        <source>Unknown module.</source>
        <translation>Module inconnu.</translation>
    </message>
    <message>
        <source>Upgrading...</source>
        <translation>Mise à niveau...</translation>
    </message>
    <message>
        <source>The shadow copy service is in a bad state.</source>
        <translation>Le service de cliché instantané est dans un état incorrect.</translation>
    </message>
    <message>
        <source>The shadow copy storage is full.</source>
        <translation>L'espace de stockage des clichés instantanés est plein.</translation>
    </message>
    <message>
        <source>The shadow copy was not found.</source>
        <translation>Le cliché instantané est introuvable.</translation>
    </message>
    <message>
        <source>The shadow copy service does not support this operation.</source>
        <translation>Le service de cliché instantané ne prend pas en charge cette opération.</translation>
    </message>
    <message>
        <source>The virtual machine version is not compatible.</source>
        <translation>La version de la machine virtuelle n'est pas compatible.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred. Please contact Velmarin Technical Support.</source>
        <translation>Une erreur interne inconnue s'est produite. Veuillez contacter le support technique de Velmarin.</translation>
    </message>
    <message>
        <source>The job queue is not running.</source>
        <translation>La file d'attente des travaux n'est pas en cours d'exécution.</translation>
    </message>
    <message>
        <source>The mount folder {path} already exists.</source>
        <translation>Le dossier de montage {path} existe déjà.</translation>
    </message>
    <message>
        <source>The path {path} was backed up.</source>
        <translation>Le chemin {path} a été sauvegardé.</translation>
    </message>
    <message>
        <source>Failed to back up the attributes of {path}.</source>
        <translation>Impossible de sauvegarder les attributs de {path}.</translation>
    </message>
    <message>
        <source>Failed to back up {path}.</source>
        <translation>Impossible de sauvegarder {path}.</translation>
    </message>
    <message>
        <source>The path {path} was downloaded.</source>
        <translation>Le chemin {path} a été téléchargé.</translation>
    </message>
    <message>
        <source>Restore path {path} restored.</source>
        <translation>Chemin de restauration {path} restauré.</translation>
    </message>
    <message>
        <source>Failed to restore the attributes of {path}.</source>
        <translation>Impossible de restaurer les attributs de {path}.</translation>
    </message>
    <message>
        <source>The restore of {path} was canceled.</source>
        <translation>La restauration de {path} a été annulée.</translation>
    </message>
    <message>
        <source>Failed to create the restore path {path}.</source>
        <translation>Impossible de créer le chemin de restauration {path}.</translation>
    </message>
    <message>
        <source>The path {path} was overwritten (path already exists).</source>
        <translation>Le chemin {path} a été remplacé (le chemin existe déjà).</translation>
    </message>
    <message>
        <source>The path {path} was skipped (path already exists).</source>
        <translation>Le chemin {path} a été ignoré (le chemin existe déjà).</translation>
    </message>
    <message>
        <source>Retrieving device information.</source>
        <translation>Récupération des informations de l'appareil.</translation>
    </message>
    <message>
        <source>Failed to create the task because of an internal error.</source>
        <translation>Impossible de créer la tâche en raison d'une erreur interne.</translation>
    </message>
    <message>
        <source>Failed to create the task: quota reached on the backup destination.</source>
        <translation>Impossible de créer la tâche : quota atteint sur la destination de la sauvegarde.</translation>
    </message>
    <message>
        <source>Failed to create the task: the backup destination is out of free space.</source>
        <translation>Impossible de créer la tâche : la destination de la sauvegarde n'a plus d'espace libre.</translation>
    </message>
    <message>
        <source>Failed to create the task: the shared folder {share_name} does not exist.</source>
        <translation>Impossible de créer la tâche : le dossier partagé {share_name} n'existe pas.</translation>
    </message>
    <message>
        <source>Failed to create the task: the folder already contains backup data.</source>
        <translation>Impossible de créer la tâche : le dossier contient déjà des données de sauvegarde.</translation>
    </message>
    <message>
        <source>A database error occurred on device {device_name}.</source>
        <translation>Une erreur de base de données s'est produite sur l'appareil {device_name}.</translation>
    </message>
    <message>
        <source>Device {device_name} is being upgraded.</source>
        <translation>L'appareil {device_name} est en cours de mise à niveau.</translation>
    </message>
    <message>
        <source>Failed to read the snapshot. Please check the disks of the device to rule out track error. (Error Code: {error_code})</source>
        <translation>Impossible de lire l'instantané. Veuillez vérifier les disques de l'appareil pour exclure une erreur de piste. (Code d'erreur : {error_code})</translation>
    </message>
    <message>
        <source>Failed to create the file {path}. (Error Code: {error_code})</source>
        <translation>Impossible de créer le fichier {path}. (Code d'erreur : {error_code})</translation>
    </message>
    <message>
        <source>Data of {path} is missing at offset {offset}.</source>
        <translation>Les données de {path} sont manquantes au décalage {offset}.</translation>
    </message>
    <message>
        <source>Retrying the restore of {path}.</source>
        <translation>Nouvelle tentative de restauration de {path}.</translation>
    </message>
    <message>
        <source>Failed to write the file {path}. (Error Code: {error_code})</source>
        <translation>Impossible d'écrire le fichier {path}. (Code d'erreur : {error_code})</translation>
    </message>
    <message>
        <source>Failed to find the snapshot of {volume_name}.</source>
        <translation>Instantané de {volume_name} introuvable.</translation>
    </message>
    <message>
        <source>Snapshot for {volume_name} successfully taken.</source>
        <translation>Instantané de {volume_name} créé avec succès.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot for {volume_name}. (Error Code: {error_code})</source>
        <translation>Impossible de créer un instantané de {volume_name}. (Code d'erreur : {error_code})</translation>
    </message>
    <message>
        <source>Snapshot set for {volume_name} successfully taken.</source>
        <translation>Jeu d'instantanés de {volume_name} créé avec succès.</translation>
    </message>
    <message>
        <source>Failed to take snapshot set for {volume_name}.</source>
        <translation>Impossible de créer le jeu d'instantanés de {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot set for {volume_name}.</source>
        <translation>Début de la création d'un jeu d'instantanés de {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to take a snapshot for {volume_name}.</source>
        <translation>Début de la création d'un instantané de {volume_name}.</translation>
    </message>
    <message>
        <source>The backup task {task} was triggered by an event.</source>
        <translation>La tâche de sauvegarde {task} a été déclenchée par un événement.</translation>
    </message>
    <message>
        <source>Device information successfully uploaded.</source>
        <translation>Informations de l'appareil envoyées avec succès.</translation>
    </message>
    <message>
        <source>Failed to upload device information.</source>
        <translation>Impossible d'envoyer les informations de l'appareil.</translation>
    </message>
    <message>
        <source>Starting to upload device information.</source>
        <translation>Début de l'envoi des informations de l'appareil.</translation>
    </message>
    <message>
        <source>Volume content of {volume_name} successfully read and uploaded.</source>
        <translation>Contenu du volume {volume_name} lu et envoyé avec succès.</translation>
    </message>
    <message>
        <source>Failed to read and upload the volume content of {volume_name}.</source>
        <translation>Impossible de lire et d'envoyer le contenu du volume {volume_name}.</translation>
    </message>
    <message>
        <source>Starting to read and upload the volume content of {volume_name}.</source>
        <translation>Début de la lecture et de l'envoi du contenu du volume {volume_name}.</translation>
    </message>
    <message>
        <source>Failed to open the backup image.</source>
        <translation>Impossible d'ouvrir l'image de sauvegarde.</translation>
    </message>
    <message>
        <source>The data in the backup destination are corrupted, please manually remove the tasks from the destination.</source>
        <translation>Les données de la destination de la sauvegarde sont endommagées ; veuillez supprimer manuellement les tâches de la destination.</translation>
    </message>
    <message>
        <source>The data of {path} in the backup destination are corrupted.</source>
        <translation>Les données de {path} dans la destination de la sauvegarde sont endommagées.</translation>
    </message>
    <message>
        <source>Unexpected error occurred when accessing files on the backup destination.</source>
        <translation>Une erreur inattendue s'est produite lors de l'accès aux fichiers de la destination de la sauvegarde.</translation>
    </message>
    <message>
        <source>Insufficient permission to access certain subfolders or files under the destination shared folder.</source>
        <translation>Autorisations insuffisantes pour accéder à certains sous-dossiers ou fichiers du dossier partagé de destination.</translation>
    </message>
    <message>
        <source>Quota reached on the system volume of the backup server.</source>
        <translation>Quota atteint sur le volume système du serveur de sauvegarde.</translation>
    </message>
    <message>
        <source>The system volume of the backup server is out of free space.</source>
        <translation>Le volume système du serveur de sauvegarde n'a plus d'espace libre.</translation>
    </message>
    <message>
        <source>The database of the backup destination is missing.</source>
        <translation>La base de données de la destination de la sauvegarde est introuvable.</translation>
    </message>
    <message>
        <source>The backup destination folder is missing.</source>
        <translation>Le dossier de destination de la sauvegarde est introuvable.</translation>
    </message>
    <message>
        <source>The backup destination folder {path} is missing.</source>
        <translation>Le dossier de destination de la sauvegarde {path} est introuvable.</translation>
    </message>
    <message>
        <source>The version folder in the backup destination is missing.</source>
        <translation>Le dossier des versions dans la destination de la sauvegarde est introuvable.</translation>
    </message>
    <message>
        <source>The backup destination is in a read-only file system.</source>
        <translation>La destination de la sauvegarde se trouve sur un système de fichiers en lecture seule.</translation>
    </message>
    <message>
        <source>The backup destination is missing.</source>
        <translation>La destination de la sauvegarde est introuvable.</translation>
    </message>
    <message>
        <source>A virtual disk error occurred.</source>
        <translation>Une erreur de disque virtuel s'est produite.</translation>
    </message>
    <message>
        <source>A virtual disk operation is being retried.</source>
        <translation>Nouvelle tentative d'une opération sur le disque virtuel.</translation>
    </message>
    <message>
        <source>Failed to relink: the data are corrupted.</source>
        <translation>Impossible de réassocier : les données sont endommagées.</translation>
    </message>
    <message>
        <source>Failed to relink: there is not enough space.</source>
        <translation>Impossible de réassocier : l'espace est insuffisant.</translation>
    </message>
    <message>
        <source>Failed to relink: permission denied.</source>
        <translation>Impossible de réassocier : autorisation refusée.</translation>
    </message>
    <message>
        <source>Failed to relink the backup destination {share_name}.</source>
        <translation>Impossible de réassocier la destination de la sauvegarde {share_name}.</translation>
    </message>
    <message>
        <source>The backup destination {share_name} was relinked.</source>
        <translation>La destination de la sauvegarde {share_name} a été réassociée.</translation>
    </message>
    <message>
        <source>The server {server} was removed.</source>
        <translation>Le serveur {server} a été supprimé.</translation>
    </message>
    <message>
        <source>Failed to remove the server {server}.</source>
        <translation>Impossible de supprimer le serveur {server}.</translation>
    </message>
    <message>
        <source>Starting to remove the server {server}.</source>
        <translation>Début de la suppression du serveur {server}.</translation>
    </message>
    <message>
        <source>Failed to remove the virtual machine {vm} from task {task}.</source>
        <translation>Impossible de retirer la machine virtuelle {vm} de la tâche {task}.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was removed from task {task}.</source>
        <translation>La machine virtuelle {vm} a été retirée de la tâche {task}.</translation>
    </message>
    <message>
        <source>Starting to remove the virtual machine {vm} from task {task}.</source>
        <translation>Début du retrait de la machine virtuelle {vm} de la tâche {task}.</translation>
    </message>
    <message>
        <source>The restore task {task} was canceled.</source>
        <translation>La tâche de restauration {task} a été annulée.</translation>
    </message>
    <message>
        <source>The restore task {task} conflicts with another task.</source>
        <translation>La tâche de restauration {task} est en conflit avec une autre tâche.</translation>
    </message>
    <message>
        <source>The restore task {task} failed.</source>
        <translation>La tâche de restauration {task} a échoué.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed.</source>
        <translation>La tâche de restauration {task} est terminée.</translation>
    </message>
    <message>
        <source>The restore task {task} was partially completed.</source>
        <translation>La tâche de restauration {task} est partiellement terminée.</translation>
    </message>
    <message>
        <source>The restore task {task} has started.</source>
        <translation>La tâche de restauration {task} a démarré.</translation>
    </message>
    <message>
        <source>The restore task {task} was not found.</source>
        <translation>La tâche de restauration {task} est introuvable.</translation>
    </message>
    <message>
        <source>The version of restore task {task} was not found.</source>
        <translation>La version de la tâche de restauration {task} est introuvable.</translation>
    </message>
    <message>
        <source>The restore task {task} was completed with warnings.</source>
        <translation>La tâche de restauration {task} est terminée avec des avertissements.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being deleted.</source>
        <translation>Impossible de supprimer la version : elle est en cours de suppression.</translation>
    </message>
    <message>
        <source>Failed to delete the version: it is being restored.</source>
        <translation>Impossible de supprimer la version : elle est en cours de restauration.</translation>
    </message>
    <message>
        <source>Failed to delete the version: the operation is not allowed.</source>
        <translation>Impossible de supprimer la version : l'opération n'est pas autorisée.</translation>
    </message>
    <message>
        <source>Failed to delete the version because of an unknown error.</source>
        <translation>Impossible de supprimer la version en raison d'une erreur inconnue.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was deleted.</source>
        <translation>Le dossier partagé {share_name} a été supprimé.</translation>
    </message>
    <message>
        <source>The path of shared folder {share_name} was changed.</source>
        <translation>Le chemin du dossier partagé {share_name} a été modifié.</translation>
    </message>
    <message>
        <source>The shared folder {share_name} was renamed to {new_share_name}.</source>
        <translation>Le dossier partagé {share_name} a été renommé en {new_share_name}.</translation>
    </message>
    <message>
        <source>The data are corrupted.</source>
        <translation>Les données sont endommagées.</translation>
    </message>
    <message>
        <source>The storage is busy.</source>
        <translation>Le stockage est occupé.</translation>
    </message>
    <message>
        <source>The storage {share_name} was created.</source>
        <translation>Le stockage {share_name} a été créé.</translation>
    </message>
    <message>
        <source>The storage {share_name} was removed.</source>
        <translation>Le stockage {share_name} a été supprimé.</translation>
    </message>
    <message>
        <source>Another backup of task {task} is running.</source>
        <translation>Une autre sauvegarde de la tâche {task} est en cours d'exécution.</translation>
    </message>
    <message>
        <source>The backup task {task} conflicts with another task.</source>
        <translation>La tâche de sauvegarde {task} est en conflit avec une autre tâche.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled.</source>
        <translation>La tâche de sauvegarde {task} a été annulée.</translation>
    </message>
    <message>
        <source>The upload of cached data for task {task} was canceled.</source>
        <translation>L'envoi des données en cache de la tâche {task} a été annulé.</translation>
    </message>
    <message>
        <source>The backup task {task} was canceled because the device is offline.</source>
        <translation>La tâche de sauvegarde {task} a été annulée car l'appareil est hors ligne.</translation>
    </message>
    <message>
        <source>The backup task {task} was created.</source>
        <translation>La tâche de sauvegarde {task} a été créée.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was canceled.</source>
        <translation>La déduplication de la tâche {task} a été annulée.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} failed.</source>
        <translation>La déduplication de la tâche {task} a échoué.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was completed.</source>
        <translation>La déduplication de la tâche {task} est terminée.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} was partially completed.</source>
        <translation>La déduplication de la tâche {task} est partiellement terminée.</translation>
    </message>
    <message>
        <source>Deduplication for task {task} has started.</source>
        <translation>La déduplication de la tâche {task} a démarré.</translation>
    </message>
    <message>
        <source>The task {task} is being deleted.</source>
        <translation>La tâche {task} est en cours de suppression.</translation>
    </message>
    <message>
        <source>Failed to delete the backup data of task {task}.</source>
        <translation>Impossible de supprimer les données de sauvegarde de la tâche {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} failed.</source>
        <translation>La tâche de sauvegarde {task} a échoué.</translation>
    </message>
    <message>
        <source>Failed to export the settings of task {task}.</source>
        <translation>Impossible d'exporter les paramètres de la tâche {task}.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed.</source>
        <translation>La tâche de sauvegarde {task} est terminée.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run.</source>
        <translation>La tâche {task} n'est pas autorisée à s'exécuter.</translation>
    </message>
    <message>
        <source>The task {task} is not allowed to run while it is being copied.</source>
        <translation>La tâche {task} n'est pas autorisée à s'exécuter pendant sa copie.</translation>
    </message>
    <message>
        <source>The backup task {task} was partially completed.</source>
        <translation>La tâche de sauvegarde {task} est partiellement terminée.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused.</source>
        <translation>La tâche de sauvegarde {task} a été suspendue.</translation>
    </message>
    <message>
        <source>The backup task {task} was paused by the backup window.</source>
        <translation>La tâche de sauvegarde {task} a été suspendue par la fenêtre de sauvegarde.</translation>
    </message>
    <message>
        <source>The backup task {task} was removed.</source>
        <translation>La tâche de sauvegarde {task} a été supprimée.</translation>
    </message>
    <message>
        <source>The backup task {task} was resumed.</source>
        <translation>La tâche de sauvegarde {task} a repris.</translation>
    </message>
    <message>
        <source>The backup task {task} has started.</source>
        <translation>La tâche de sauvegarde {task} a démarré.</translation>
    </message>
    <message>
        <source>The backup task {task} was started by an event.</source>
        <translation>La tâche de sauvegarde {task} a été démarrée par un événement.</translation>
    </message>
    <message>
        <source>Failed to delete the backup destination of task {task}.</source>
        <translation>Impossible de supprimer la destination de la sauvegarde de la tâche {task}.</translation>
    </message>
    <message>
        <source>The backup destination of task {task} was deleted.</source>
        <translation>La destination de la sauvegarde de la tâche {task} a été supprimée.</translation>
    </message>
    <message>
        <source>Starting to delete the backup destination of task {task}.</source>
        <translation>Début de la suppression de la destination de la sauvegarde de la tâche {task}.</translation>
    </message>
    <message>
        <source>A verification of task {task} is running.</source>
        <translation>Une vérification de la tâche {task} est en cours d'exécution.</translation>
    </message>
    <message>
        <source>Failed to delete a version of task {task}.</source>
        <translation>Impossible de supprimer une version de la tâche {task}.</translation>
    </message>
    <message>
        <source>A version of task {task} was deleted.</source>
        <translation>Une version de la tâche {task} a été supprimée.</translation>
    </message>
    <message>
        <source>Starting to delete a version of task {task}.</source>
        <translation>Début de la suppression d'une version de la tâche {task}.</translation>
    </message>
    <message>
        <source>Task {task} was rolled back to an earlier version.</source>
        <translation>La tâche {task} a été ramenée à une version antérieure.</translation>
    </message>
    <message>
        <source>Old versions of task {task} were rotated.</source>
        <translation>Les anciennes versions de la tâche {task} ont fait l'objet d'une rotation.</translation>
    </message>
    <message>
        <source>The backup task {task} was completed with warnings.</source>
        <translation>La tâche de sauvegarde {task} est terminée avec des avertissements.</translation>
    </message>
    <message>
        <source>The template {template} was created.</source>
        <translation>Le modèle {template} a été créé.</translation>
    </message>
    <message>
        <source>The template {template} was changed.</source>
        <translation>Le modèle {template} a été modifié.</translation>
    </message>
    <message>
        <source>The template {template} was renamed to {new_template}.</source>
        <translation>Le modèle {template} a été renommé en {new_template}.</translation>
    </message>
    <message>
        <source>The template {template} was removed.</source>
        <translation>Le modèle {template} a été supprimé.</translation>
    </message>
    <message>
        <source>An unknown internal error occurred.</source>
        <translation>Une erreur interne inconnue s'est produite.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support compression.</source>
        <translation>La bibliothèque de disques virtuels ne prend pas en charge la compression.</translation>
    </message>
    <message>
        <source>The virtual disk library does not support encryption.</source>
        <translation>La bibliothèque de disques virtuels ne prend pas en charge le chiffrement.</translation>
    </message>
    <message>
        <source>Failed to activate the video codec for task {task}.</source>
        <translation>Impossible d'activer le codec vidéo pour la tâche {task}.</translation>
    </message>
    <message>
        <source>The backup verification for task {task} was canceled.</source>
        <translation>La vérification de la sauvegarde de la tâche {task} a été annulée.</translation>
    </message>
    <message>
        <source>Failed to take screenshots for device {device_name}.</source>
        <translation>Impossible de prendre des captures d'écran de l'appareil {device_name}.</translation>
    </message>
    <message>
        <source>Failed to take live video for task {task}.</source>
        <translation>Impossible d'enregistrer la vidéo en direct de la tâche {task}.</translation>
    </message>
    <message>
        <source>Backup verification is not supported for task {task}.</source>
        <translation>La vérification de la sauvegarde n'est pas prise en charge pour la tâche {task}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} failed.</source>
        <translation>La vérification de la sauvegarde de la tâche {task} a échoué.</translation>
    </message>
    <message>
        <source>Failed to test the availability of backup files for device {device_name}.</source>
        <translation>Impossible de tester la disponibilité des fichiers de sauvegarde de l'appareil {device_name}.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was partially completed.</source>
        <translation>La vérification de la sauvegarde de la tâche {task} est partiellement terminée.</translation>
    </message>
    <message>
        <source>The screenshot for device {device_name} is complete.</source>
        <translation>La capture d'écran de l'appareil {device_name} est terminée.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} has started.</source>
        <translation>La vérification de la sauvegarde de la tâche {task} a démarré.</translation>
    </message>
    <message>
        <source>Backup verification for the task {task} was completed.</source>
        <translation>La vérification de la sauvegarde de la tâche {task} est terminée.</translation>
    </message>
    <message>
        <source>No cluster exists in Pemberlin. Please create a cluster first and try again.</source>
        <translation>Aucun cluster n'existe dans Pemberlin. Veuillez d'abord créer un cluster, puis réessayer.</translation>
    </message>
    <message>
        <source>Pemberlin has no volume with the same name for task {task}.</source>
        <translation>Pemberlin ne dispose d'aucun volume portant le même nom pour la tâche {task}.</translation>
    </message>
    <message>
        <source>Pemberlin is not installed.</source>
        <translation>Pemberlin n'est pas installé.</translation>
    </message>
    <message>
        <source>Pemberlin needs to be upgraded.</source>
        <translation>Pemberlin doit être mis à niveau.</translation>
    </message>
    <message>
        <source>Authentication to {server} failed.</source>
        <translation>Échec de l'authentification auprès de {server}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was canceled.</source>
        <translation>La sauvegarde de la machine virtuelle {vm} a été annulée.</translation>
    </message>
    <message>
        <source>The datastore of virtual machine {vm} is out of free space.</source>
        <translation>La banque de données de la machine virtuelle {vm} n'a plus d'espace libre.</translation>
    </message>
    <message>
        <source>Backing up disk {disk} of virtual machine {vm}.</source>
        <translation>Sauvegarde du disque {disk} de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} failed.</source>
        <translation>La sauvegarde de la machine virtuelle {vm} a échoué.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} was completed.</source>
        <translation>La sauvegarde de la machine virtuelle {vm} est terminée.</translation>
    </message>
    <message>
        <source>Backing up the settings of virtual machine {vm}.</source>
        <translation>Sauvegarde des paramètres de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The backup of virtual machine {vm} has started.</source>
        <translation>La sauvegarde de la machine virtuelle {vm} a démarré.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was canceled.</source>
        <translation>La vérification de la machine virtuelle {vm} a été annulée.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} failed.</source>
        <translation>La vérification de la machine virtuelle {vm} a échoué.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} was completed.</source>
        <translation>La vérification de la machine virtuelle {vm} est terminée.</translation>
    </message>
    <message>
        <source>The verification of virtual machine {vm} has started.</source>
        <translation>La vérification de la machine virtuelle {vm} a démarré.</translation>
    </message>
    <message>
        <source>Changed block tracking was enabled for virtual machine {vm}.</source>
        <translation>Le suivi des blocs modifiés a été activé pour la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Failed to enable changed block tracking for virtual machine {vm}.</source>
        <translation>Impossible d'activer le suivi des blocs modifiés pour la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server}.</source>
        <translation>Impossible de se connecter à {server}.</translation>
    </message>
    <message>
        <source>A full backup of virtual machine {vm} will be taken.</source>
        <translation>Une sauvegarde complète de la machine virtuelle {vm} va être effectuée.</translation>
    </message>
    <message>
        <source>The virtual machine {vm} was not found.</source>
        <translation>La machine virtuelle {vm} est introuvable.</translation>
    </message>
    <message>
        <source>Running the post-snapshot script on virtual machine {vm}.</source>
        <translation>Exécution du script post-instantané sur la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}.</source>
        <translation>Le script post-instantané a échoué sur la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The post-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Le script post-instantané a échoué sur la machine virtuelle {vm} ; l'échec est ignoré.</translation>
    </message>
    <message>
        <source>Running the pre-snapshot script on virtual machine {vm}.</source>
        <translation>Exécution du script pré-instantané sur la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}.</source>
        <translation>Le script pré-instantané a échoué sur la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The pre-snapshot script failed on virtual machine {vm}; the failure is ignored.</source>
        <translation>Le script pré-instantané a échoué sur la machine virtuelle {vm} ; l'échec est ignoré.</translation>
    </message>
    <message>
        <source>A script failed on virtual machine {vm}.</source>
        <translation>Un script a échoué sur la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>A script on virtual machine {vm} returned no result.</source>
        <translation>Un script sur la machine virtuelle {vm} n'a renvoyé aucun résultat.</translation>
    </message>
    <message>
        <source>Scripts cannot run on virtual machine {vm} without the guest tools.</source>
        <translation>Les scripts ne peuvent pas s'exécuter sur la machine virtuelle {vm} sans les outils invités.</translation>
    </message>
    <message>
        <source>Scripts are not allowed on virtual machine {vm}.</source>
        <translation>Les scripts ne sont pas autorisés sur la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The script path was not found on virtual machine {vm}.</source>
        <translation>Le chemin du script est introuvable sur la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Failed to upload the script to virtual machine {vm}.</source>
        <translation>Impossible d'envoyer le script vers la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The certificate thumbprint of {server} does not match.</source>
        <translation>L'empreinte du certificat de {server} ne correspond pas.</translation>
    </message>
    <message>
        <source>The migration task {task} was canceled.</source>
        <translation>La tâche de migration {task} a été annulée.</translation>
    </message>
    <message>
        <source>The migration task {task} failed.</source>
        <translation>La tâche de migration {task} a échoué.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed.</source>
        <translation>La tâche de migration {task} est terminée.</translation>
    </message>
    <message>
        <source>The migration task {task} was partially completed.</source>
        <translation>La tâche de migration {task} est partiellement terminée.</translation>
    </message>
    <message>
        <source>The migration task {task} has started.</source>
        <translation>La tâche de migration {task} a démarré.</translation>
    </message>
    <message>
        <source>The migration task {task} has started for several virtual machines.</source>
        <translation>La tâche de migration {task} a démarré pour plusieurs machines virtuelles.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was canceled.</source>
        <translation>La migration de la machine virtuelle {vm} a été annulée.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} failed.</source>
        <translation>La migration de la machine virtuelle {vm} a échoué.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} was completed.</source>
        <translation>La migration de la machine virtuelle {vm} est terminée.</translation>
    </message>
    <message>
        <source>The migration of virtual machine {vm} has started.</source>
        <translation>La migration de la machine virtuelle {vm} a démarré.</translation>
    </message>
    <message>
        <source>The migration task {task} was completed with warnings.</source>
        <translation>La tâche de migration {task} est terminée avec des avertissements.</translation>
    </message>
    <message>
        <source>The vSphere host {server} was removed.</source>
        <translation>L'hôte vSphere {server} a été supprimé.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was canceled.</source>
        <translation>La restauration de la machine virtuelle {vm} a été annulée.</translation>
    </message>
    <message>
        <source>Creating a disk for virtual machine {vm} timed out.</source>
        <translation>Le délai de création d'un disque pour la machine virtuelle {vm} a expiré.</translation>
    </message>
    <message>
        <source>Creating the shared folder for restoring virtual machine {vm}.</source>
        <translation>Création du dossier partagé pour la restauration de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Restoring disk {disk} of virtual machine {vm}.</source>
        <translation>Restauration du disque {disk} de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} failed.</source>
        <translation>La restauration de la machine virtuelle {vm} a échoué.</translation>
    </message>
    <message>
        <source>Transferring files of virtual machine {vm}.</source>
        <translation>Transfert des fichiers de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} was completed.</source>
        <translation>La restauration de la machine virtuelle {vm} est terminée.</translation>
    </message>
    <message>
        <source>The guest of virtual machine {vm} is out of free space.</source>
        <translation>Le système invité de la machine virtuelle {vm} n'a plus d'espace libre.</translation>
    </message>
    <message>
        <source>Loading the records of virtual machine {vm}.</source>
        <translation>Chargement des enregistrements de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Failed to mount the shared folder for virtual machine {vm}.</source>
        <translation>Impossible de monter le dossier partagé pour la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The file sharing service failed for virtual machine {vm}.</source>
        <translation>Le service de partage de fichiers a échoué pour la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The operating system of virtual machine {vm} is not supported.</source>
        <translation>Le système d'exploitation de la machine virtuelle {vm} n'est pas pris en charge.</translation>
    </message>
    <message>
        <source>Restoring the settings of virtual machine {vm}.</source>
        <translation>Restauration des paramètres de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} has started.</source>
        <translation>La restauration de la machine virtuelle {vm} a démarré.</translation>
    </message>
    <message>
        <source>The restore of virtual machine {vm} is waiting for a migration to stop.</source>
        <translation>La restauration de la machine virtuelle {vm} attend l'arrêt d'une migration.</translation>
    </message>
    <message>
        <source>Creating the datastore for virtual machine {vm}.</source>
        <translation>Création de la banque de données pour la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Creating the folder for virtual machine {vm}.</source>
        <translation>Création du dossier pour la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Powering on virtual machine {vm}.</source>
        <translation>Mise sous tension de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Registering virtual machine {vm}.</source>
        <translation>Enregistrement de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Removing the conflicting virtual machine {vm}.</source>
        <translation>Suppression de la machine virtuelle en conflit {vm}.</translation>
    </message>
    <message>
        <source>Failed to send the request to {server}.</source>
        <translation>Impossible d'envoyer la requête à {server}.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} were skipped.</source>
        <translation>Les disques non pris en charge de la machine virtuelle {vm} ont été ignorés.</translation>
    </message>
    <message>
        <source>Unsupported disks of virtual machine {vm} will be skipped.</source>
        <translation>Les disques non pris en charge de la machine virtuelle {vm} seront ignorés.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} was skipped.</source>
        <translation>Le disque non pris en charge {disk} de la machine virtuelle {vm} a été ignoré.</translation>
    </message>
    <message>
        <source>The unsupported disk {disk} of virtual machine {vm} will be skipped.</source>
        <translation>Le disque non pris en charge {disk} de la machine virtuelle {vm} sera ignoré.</translation>
    </message>
    <message>
        <source>The snapshot of virtual machine {vm} was removed.</source>
        <translation>L'instantané de la machine virtuelle {vm} a été supprimé.</translation>
    </message>
    <message>
        <source>Failed to remove the snapshot of virtual machine {vm}.</source>
        <translation>Impossible de supprimer l'instantané de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>A snapshot of virtual machine {vm} was taken.</source>
        <translation>Un instantané de la machine virtuelle {vm} a été créé.</translation>
    </message>
    <message>
        <source>Failed to take a snapshot of virtual machine {vm}.</source>
        <translation>Impossible de créer un instantané de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Transfer speed of virtual machine {vm}: {speed}.</source>
        <translation>Vitesse de transfert de la machine virtuelle {vm} : {speed}.</translation>
    </message>
    <message>
        <source>Failed to connect to {server} over SSH.</source>
        <translation>Impossible de se connecter à {server} via SSH.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was created.</source>
        <translation>La tâche {task} pour machines virtuelles a été créée.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was partially completed.</source>
        <translation>La tâche {task} pour machines virtuelles est partiellement terminée.</translation>
    </message>
    <message>
        <source>The task {task} for virtual machines was removed.</source>
        <translation>La tâche {task} pour machines virtuelles a été supprimée.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} was completed.</source>
        <translation>Le transfert de la machine virtuelle {vm} est terminé.</translation>
    </message>
    <message>
        <source>The transfer mode {mode} was chosen for virtual machine {vm}.</source>
        <translation>Le mode de transfert {mode} a été choisi pour la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Failed to choose a transfer mode for virtual machine {vm}.</source>
        <translation>Impossible de choisir un mode de transfert pour la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>The transfer of virtual machine {vm} has started.</source>
        <translation>Le transfert de la machine virtuelle {vm} a démarré.</translation>
    </message>
    <message>
        <source>Failed to start the transfer of virtual machine {vm}.</source>
        <translation>Impossible de démarrer le transfert de la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Pemberlin returned an error.</source>
        <translation>Pemberlin a renvoyé une erreur.</translation>
    </message>
    <message>
        <source>Failed to power off the virtual machine on Pemberlin.</source>
        <translation>Impossible d'éteindre la machine virtuelle sur Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on virtual machine on Pemberlin.</source>
        <translation>Impossible d'allumer la machine virtuelle sur Pemberlin.</translation>
    </message>
    <message>
        <source>Failed to power on the virtual machine on the selected Pemberlin host.</source>
        <translation>Impossible d'allumer la machine virtuelle sur l'hôte Pemberlin sélectionné.</translation>
    </message>
    <message>
        <source>The guest tools are not installed on virtual machine {vm}.</source>
        <translation>Les outils invités ne sont pas installés sur la machine virtuelle {vm}.</translation>
    </message>
    <message>
        <source>Enable backup retention</source>
        <translation>Activer la conservation des sauvegardes</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>Keep the latest version of the day for</source>
        <translation>Conserver la dernière version du jour pendant</translation>
    </message>
    <message>
        <source>Keep versions by day, week, month and year</source>
        <translation>Conserver les versions par jour, semaine, mois et année</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>Keep the latest version of the month for</source>
        <translation>Conserver la dernière version du mois pendant</translation>
    </message>
    <message>
        <source>Versions that fall under more than one rule are kept once.</source>
        <translation>Les versions concernées par plusieurs règles ne sont conservées qu'une seule fois.</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>Keep the latest version of the week for</source>
        <translation>Conserver la dernière version de la semaine pendant</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>Keep the latest version of the year for</source>
        <translation>Conserver la dernière version de l'année pendant</translation>
    </message>
    <message>
        <source>Keep all the versions for</source>
        <translation>Conserver toutes les versions pendant</translation>
    </message>
    <message>
        <source>Keep versions by the rules below</source>
        <translation>Conserver les versions selon les règles ci-dessous</translation>
    </message>
    <message>
        <source>Apply a retention policy</source>
        <translation>Appliquer une règle de conservation</translation>
    </message>
    <message>
        <source>Keep all versions</source>
        <translation>Conserver toutes les versions</translation>
    </message>
</context>
</TS>
